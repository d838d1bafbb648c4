#pragma once

#include "content/city/City.h"
#include "content/people/Characters.h"
#include "content/screens/hud/Hud.h"
#include "content/sky/Sky.h"
#include "content/weapons/Armoury.h"
#include "platform/scene/SceneBuild.h"

namespace Corvid {
class Minimap;
class ObjectPooler;
}  // namespace Corvid

namespace Corvid::Content {

/// What has been built of the game scene so far. Nothing in it is awake yet, so no component's `inst` is set.
struct GameScene {
    Ref<ObjectPooler> effects;
    Ref<GameManager> hub;  ///< Its object also carries Settings, PoliceManager and CreateAI.
    AimLinks aim;
    std::shared_ptr<ResourcesManager> playerCatalogue;
    std::shared_ptr<ResourcesManager> aiCatalogue;  ///< For everybody else.
    Ref<StatesManager> player;
    Ref<InputHandler> input;
    Ref<PlayerManager> progress;
    Ref<Camera> camera;       ///< On foot, and for every vehicle but a car.
    Ref<Camera> chaseCamera;  ///< For a car.
    Ref<Minimap> minimap;
    Hud hud;
    Sky sky;
    City::Scenery scenery;
};

SceneBuild BuildGameScene();

// Its stages, in order. Components wake in the order in which they are made.
void AddSound();
void AddEffectPools(GameScene& scene);
void AddHub(GameScene& scene);
void AddPlayer(GameScene& scene);
void AddCameras(GameScene& scene);
void AddScreens(GameScene& scene);
void AddSurroundings(GameScene& scene);
void AddOpening(GameScene& scene);
/// Pickups, save points and cash machines.
void AddSupplies(GameScene& scene);
void AddPopulation(GameScene& scene);
void AddVehicles(GameScene& scene);
void AddMissions(GameScene& scene);

}  // namespace Corvid::Content
