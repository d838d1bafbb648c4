/*
 * Populates the city: the pools come first, then the spawner on the hub's object is given its
 * roads, cameras and timings, and gangs, tanks, hidden targets and the partner follow. The pools
 * and the partner use the AI catalogue, not the player's.
 */
#include "content/population/Enemies.h"
#include "content/population/HiddenTargets.h"
#include "content/population/Partner.h"
#include "content/population/Pools.h"
#include "content/population/Roads.h"
#include "content/scenes/game/GameScene.h"
#include "core/hub/GameManager.h"
#include "core/player/InputHandler.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "population/pools/CreateAI.h"

namespace Corvid::Content {
namespace {

void WireSpawner(CreateAI& spawner, const GameScene& scene) {
    spawner.paths = BuildRoads(scene.scenery);
    spawner.cam = scene.camera;
    spawner.otherCams = {scene.chaseCamera};
    spawner.humanTime = 0.6f;
    spawner.vehTime = 1.5f;
    spawner.offsetDistance = 12.0f;
    spawner.CreateObjects(true);

    Object& room = Object::Create("Room for a person");
    // Switched off before the collider is added, so the box never blocks anything.
    room.SetActive(false);
    // Centred 1 m up and 2.2 m tall, it reaches from 0.1 m below its origin to 2.1 m above.
    spawner.checkBound = room.Add<BoxCollider>({.size = {2.0f, 2.2f, 2.0f}, .centre = kUp});
}

}  // namespace

void AddPopulation(GameScene& scene) {
    AddPopulationPools(scene.aiCatalogue);
    WireSpawner(scene.hub->Self().Need<CreateAI>(), scene);
    AddGangSites();
    AddWorldTanks();
    AddHiddenTargets();
    scene.input->partner = AddPartnerForHire(scene.aiCatalogue, scene.camera->cullingMask);
}

}  // namespace Corvid::Content
