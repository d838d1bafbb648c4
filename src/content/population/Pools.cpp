#include "content/population/Pools.h"

#include "content/city/Places.h"
#include "content/vehicles/Vehicles.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Collider.h"
#include "population/pools/PoolerForAI.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid::Content {
namespace {

constexpr float kCarSpeed = 35.0f;   ///< Kilometres an hour.
constexpr float kBikeSpeed = 24.0f;  ///< Much the same, in the unit that a bike counts in.

/// A kind that is listed twice is twice as common.
constexpr CarKind kTraffic[] = {CarKind::Hatchback, CarKind::Hatchback, CarKind::Saloon, CarKind::Saloon,
                                CarKind::Sports,    CarKind::OffRoader, CarKind::Pickup, CarKind::Van,
                                CarKind::Taxi,      CarKind::CargoVan};

/// Narrow feelers let it pass oncoming cars without swerving, and a late turn keeps it off the corner's pavement.
void KeepToTheLane(AIVehicle& vehicle, float speed) {
    vehicle.maxSpeed = speed;
    vehicle.nextNodeDistance = 7.0f;
    vehicle.rayCastAngle = 0.15f;
    const Vec3 size = vehicle.Self().Need<Collider>().GetShape().size;
    vehicle.Self().Add<NavObstacle>(Vec2{size.x, size.z});
}

Template Commuter(CarKind kind) {
    return [kind](Object& root) { KeepToTheLane(BuildCar(root, kind, {.disposal = Disposal::Pooled}), kCarSpeed); };
}

void BuildCommuterBike(Object& root) {
    KeepToTheLane(BuildBike(root, BikeKind::Cruiser, {.disposal = Disposal::Pooled}), kBikeSpeed);
}

/// It drives straight at the player, so it feels far and wide for the walls in between.
Template Pursuer(CarKind kind) {
    return [kind](Object& root) {
        AIVehicle& car = BuildCar(root, kind, {.disposal = Disposal::Pooled});
        car.maxSpeed = 70.0f;
        car.rayCastLentgh = car.rayCastAngle = 2.0f;
    };
}

}  // namespace

void AddPopulationPools(const ResourcesPtr& weapons) {
    PoolerForAI& pools = Object::Create("Population pools").Add<PoolerForAI>();
    pools.navmeshPoint = Object::Create("Where people are made", City::Places::Get().partner);

    pools.citizens = PersonTemplates(Role::Citizen, weapons);
    pools.polices = PersonTemplates(Role::Police, weapons);
    pools.swats = PersonTemplates(Role::Swat, weapons);
    pools.soldiers = PersonTemplates(Role::Soldier, weapons);
    pools.bandits = PersonTemplates(Role::Gangster, weapons);
    pools.amountH = 3;
    pools.amountPol = pools.amountSWAT = pools.amountSold = pools.amountBand = 3;

    for (const CarKind kind : kTraffic) pools.vehicles.push_back(Commuter(kind));
    pools.vehicles.emplace_back(BuildCommuterBike);
    pools.polVeh = {Pursuer(CarKind::Police)};
    pools.swatVeh = {Pursuer(CarKind::SwatVan)};
    pools.soldVeh = {Pursuer(CarKind::ArmyJeep)};
    pools.amountV = pools.amountPolVeh = pools.amountSWATVeh = pools.amountSoldVeh = 2;
}

}  // namespace Corvid::Content
