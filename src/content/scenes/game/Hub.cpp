#include "content/scenes/game/GameScene.h"
#include "content/sky/Sea.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/services/Settings.h"
#include "platform/physics/Physics.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"

namespace Corvid::Content {
namespace {

using namespace Layer;

constexpr float kFogChance = 0.15f;

/// Layers that pass through each other. All others meet.
constexpr struct {
    int layer;
    LayerMask ignores;
} kStrangers[] = {
    // A wheel would climb whoever it ran over.
    {kWheels, MaskOf(kWheels, kPeople, kFriends, kLoose, kPlayerRagdoll, kPickups, kProjectiles)},
    // Nobody can climb a step, so a body or a bin in the way would be a wall.
    {kLoose, MaskOf(kPeople, kFriends, kPickups, kInvisibleWalls)},
    {kPlayerRagdoll, MaskOf(kPeople, kFriends, kPickups)},
    {kProjectiles, MaskOf(kProjectiles, kFriends, kPickups, kInvisibleWalls)},
    {kPickups, MaskOf(kPickups)},
    {kCrowdBarriers, ~MaskOf(kPeople)},
    {kCameraStops, kAllLayers},
};

void SetUpLayers() {
    for (const auto& [layer, ignores] : kStrangers) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (Includes(ignores, other)) Physics::SetLayersMeet(layer, other, false);
        }
    }
}

}  // namespace

void AddHub(GameScene& scene) {
    SetUpLayers();
    Object& root = Object::Create("Hub");
    scene.hub = root.Add<GameManager>();
    scene.hub->waterLevel = kSeaLevel;
    scene.hub->fogChance = kFogChance;
    root.Add<Settings>();
    root.Add<PoliceManager>();
    root.Add<CreateAI>();
}

}  // namespace Corvid::Content
