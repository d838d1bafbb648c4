#include "content/city/Places.h"
#include "content/scenes/game/GameScene.h"
#include "content/vehicles/Handling.h"
#include "core/progress/PlayerManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid::Content {
namespace {

/// Every respawn and every end of a mission places a new one, just after clearing the world. So it waits for the
/// player however far he goes, but leaves with that clearing.
Template Replaceable(Template vehicle) {
    return [vehicle = std::move(vehicle)](Object& root) {
        vehicle(root);
        auto& despawner =
            root.Get<DestroyGameObject>() ? root.Need<DestroyGameObject>() : root.Add<DestroyGameObject>();
        despawner.vehicle = root.Get<AIVehicle>() != nullptr;
        despawner.wreckage = !despawner.vehicle;
        despawner.destroyObject = true;
        despawner.clearDistance = kInfinity;
        despawner.Init();
        despawner.SetEnabled(true);
    };
}

void BuildOwnCar(Object& root) {
    root.name = "Own car";
    root.Add<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
    BuildChassis(root, HandlingOf(CarKind::Saloon));
}

}  // namespace

void AddVehicles(GameScene& scene) {
    const City::Places& places = City::Places::Get();
    PlayerManager& progress = *scene.progress;
    progress.ourCar = Replaceable(BuildOwnCar);
    progress.respOurCar = Object::Create("Own car's place", places.ownCar);
    progress.tankPos = Object::Create("Tank's place", places.tankSpot);
}

}  // namespace Corvid::Content
