/*
 * Builds the player with his input, vehicle and tank components, and a separate PlayerManager for
 * his progress. The parts are then linked to one another and recorded in the scene, where the
 * cameras, screens and missions pick them up. The state manager and the input handler share one
 * PlayerReferences.
 */
#include "content/city/Places.h"
#include "content/people/PersonModel.h"
#include "content/scenes/game/GameScene.h"
#include "content/sound/Sounds.h"
#include "core/character/StatesManager.h"
#include "core/hub/ResourcesManager.h"
#include "core/hud/BloodScreen.h"
#include "core/player/InputHandler.h"
#include "core/player/PlayerReferences.h"
#include "core/progress/PlayerManager.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/craft/TankController.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid::Content {
namespace {

PlayerManager& AddProgress(StatesManager& player) {
    // Not on the player, whose object goes off with a vehicle that he sits in, and every routine with it.
    PlayerManager& progress = Object::Create("Progress").Add<PlayerManager>();
    progress.player = player;
    // Dereferences the active model, so BuildPlayer must have run before this.
    progress.smr = player.activeModel->Need<SkinnedMeshRenderer>();
    progress.skines = OutfitMaterials();
    progress.hideMeshes = {player.activeModel};
    progress.clipMessage = Clip(Sound::MessagePop);
    progress.clipWin = Clip(Sound::Win);
    progress.clipLose = Clip(Sound::Lose);
    progress.clipMoney = Clip(Sound::Coins);
    return progress;
}

}  // namespace

void AddPlayer(GameScene& scene) {
    const auto references = Share<PlayerReferences>();
    // The aim links are filled in before the weapons are made, because PlayerWeapons is given
    // them.
    scene.aim.isAiming = references->isAiming;
    scene.aim.isScope = references->isScope;
    scene.playerCatalogue = Share<ResourcesManager>({.all_weapons = PlayerWeapons(scene.aim)});
    // A separate catalogue, made without the player's aim links.
    scene.aiCatalogue = Share<ResourcesManager>({.all_weapons = AIWeapons()});

    Object& root = Object::Create("Player", City::Places::Get().playerStart);
    StatesManager& player = BuildPlayer(root, scene.playerCatalogue);
    InputHandler& input = root.Add<InputHandler>();
    root.Add<BloodScreen>();
    root.Add<DriveVehicle>();
    root.Add<TankController>();

    player.p_references = input.p_references = references;
    scene.player = input.states = player;
    scene.progress = input.p_manager = AddProgress(player);
    // Closes the circle: the input handler already has the manager, and now the manager gets the
    // input handler. It goes through scene.progress, which the line above sets.
    scene.input = scene.progress->ih = input;
}

}  // namespace Corvid::Content
