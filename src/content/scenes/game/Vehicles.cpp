#include "content/vehicles/Vehicles.h"
#include "content/city/Places.h"
#include "content/scenes/game/GameScene.h"
#include "core/progress/PlayerManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/entry/VehicleStand.h"

namespace Corvid::Content {
namespace {

constexpr float kSturdiness = 2.5f;
constexpr Color kOwnPaint = Color::Hex(0x2F86D9);
/// Side by side, so that neither is ridden straight into the other.
constexpr Vec3 kBesideBike{2.2f, 0.0f, 0.0f};
constexpr Color kCruiserPaint = Color::Hex(0x2FA39A);
constexpr Color kBikePaint = Color::Hex(0xD8433B);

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

/// For the cars that he lives in. A car out of the traffic lasts about seven seconds under four stars' fire.
Template Sturdy(CarKind kind, const VehicleOptions& options) {
    return [=](Object& root) { BuildCar(root, kind, options).health *= kSturdiness; };
}

/// One comes back to its place whenever the last is gone, so that a wreck does not shut the errands it is needed for.
void Park(const Template& vehicle, const Pose& place) {
    Object& stand = Object::Create("Vehicle stand", place);
    auto& keeper = stand.Add<VehicleStand>();
    keeper.vehicle = vehicle;
    keeper.Park();
}

void ParkFreeVehicles(const City::Places& places) {
    using enum CarKind;
    constexpr CarKind kParked[] = {Sports, Pickup, Hatchback, OffRoader, Gang, Van, Saloon};
    const VehicleOptions waiting{.disposal = Disposal::Kept};
    for (std::size_t i = 0; i < places.parkedCars.size(); ++i)
        Park(CarTemplate(kParked[i % std::size(kParked)], waiting), places.parkedCars[i]);
    Park(Sturdy(Taxi, waiting), places.taxi);
    Park(Sturdy(CargoVan, waiting), places.cargoVan);
    Park(BikeTemplate(BikeKind::Sport, {.paint = kBikePaint, .disposal = Disposal::Kept}), places.bike);
    Park(BikeTemplate(BikeKind::Cruiser, {.paint = kCruiserPaint, .disposal = Disposal::Kept}),
         places.bike * At(kBesideBike));
    Park(BuildHelicopter, places.helicopter);
    Park([level = places.boat.position.y](Object& root) { BuildBoat(root).waterLevel = level; }, places.boat);
}

}  // namespace

void AddVehicles(GameScene& scene) {
    const City::Places& places = City::Places::Get();
    PlayerManager& progress = *scene.progress;
    progress.ourCar = Replaceable(Sturdy(CarKind::Saloon, {.paint = kOwnPaint}));
    progress.tankPref = Replaceable([](Object& root) { BuildTank(root, Fraction::Friend); });
    progress.respOurCar = Object::Create("Own car's place", places.ownCar);
    progress.tankPos = Object::Create("Tank's place", places.tankSpot);
    ParkFreeVehicles(places);
}

}  // namespace Corvid::Content
