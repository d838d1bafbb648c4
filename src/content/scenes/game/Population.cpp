#include "content/scenes/game/GameScene.h"
#include "core/hub/GameManager.h"
#include "population/gangs/BandManager.h"
#include "population/pools/CreateAI.h"
#include "population/pools/PoolerForAI.h"

namespace Corvid::Content {

void AddPopulation(GameScene& scene) {
    Object::Create("Population pools").Add<PoolerForAI>();
    Object::Create("Gang sites").Add<BandManager>();

    auto& spawner = scene.hub->Self().Need<CreateAI>();
    spawner.paths = Object::Create("Paths");
    spawner.SetEnabled(false);
}

}  // namespace Corvid::Content
