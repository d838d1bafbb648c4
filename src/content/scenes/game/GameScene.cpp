/*
 * Runs the stages of the game scene over one GameScene record, which lives in the coroutine and so
 * survives the yields between them.
 */
#include "content/scenes/game/GameScene.h"

namespace Corvid::Content {
namespace {

// The loading bar, as each part is done.
constexpr float kPlayerBuilt = 0.1f;
constexpr float kScreensBuilt = 0.2f;
constexpr float kCityBuilt = 0.85f;

}  // namespace

SceneBuild BuildGameScene() {
    GameScene scene;
    AddSound();
    AddEffectPools(scene);
    AddHub(scene);
    AddPlayer(scene);
    AddCameras(scene);
    co_yield kPlayerBuilt;
    AddScreens(scene);
    co_yield kScreensBuilt;

    for (const SceneBuild city = City::Build(scene.scenery); !city.IsDone();) {
        city.RunStage();
        // Fits the city's own progress into its part of the bar: half built gives 0.2 + 0.65 * 0.5
        // = 0.525.
        co_yield Lerp(kScreensBuilt, kCityBuilt, city.Progress());
    }
    AddSurroundings(scene);
    AddOpening(scene);
    AddSupplies(scene);
    AddPopulation(scene);
    co_yield Lerp(kCityBuilt, 1.0f, 0.5f);
    AddVehicles(scene);
    AddMissions(scene);
}

}  // namespace Corvid::Content
