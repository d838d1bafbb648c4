#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "content/people/Seating.h"
#include "content/vehicles/Vehicles.h"
#include "content/vehicles/model/Coachwork.h"
#include "core/weapons/VehicleHit.h"
#include "support/GameTest.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

using namespace Content;

TEST(CarModels, HaveHeadroomOverEverySeatAndKeepToTheBudget) {
    for (const CarHandling& car : AllCarHandling()) {
        SCOPED_TRACE(car.name);
        const CarModel& model = ModelOf(car.kind);
        const CarShape::Cabin& cabin = ShapeOf(car.kind).cabin;
        const auto count = [](const MeshPtr& mesh) { return mesh->Data().TriangleCount(); };
        int near = count(model.body.solid) + 4 * count(model.wheel);
        for (const CarModel::Row& row : model.rows) {
            EXPECT_GE(cabin.height, row.seat.y + Seating::kHeadTop);
            EXPECT_GE(cabin.roofFront, row.seat.z);
            EXPECT_LE(cabin.roofRear, row.seat.z - 0.29f);
            near += 2 * count(row.leftDoor.solid);
        }
        EXPECT_LT(near, 2000);
        EXPECT_LT(count(model.distant) + 4 * count(model.distantWheel), 1000);
    }
}

class Parked : public GameTest {
protected:
    static std::vector<Object*> Named(std::string_view name) {
        std::vector<Object*> found = RootObjects();
        std::erase_if(found, [&](const Object* root) { return root->name != name || !root->IsActive(); });
        return found;
    }

    const City::Places& places = City::Places::Get();
};

TEST_F(Parked, VehiclesStayPutAndARespawnReplacesOnlyHisOwn) {
    StartGame({.tank = true, .emptyStreets = true});
    std::vector<Pose> free = places.parkedCars;
    free.insert(free.end(), {places.taxi, places.cargoVan, places.bike, places.helicopter, places.boat});
    const Ref<Object> car = VehicleAt(places.ownCar), tank = VehicleAt(places.tankSpot);
    Seconds(20);
    EXPECT_LT(Distance(tank->Position(), places.tankSpot.position), 0.15f);

    Progress().Death(true);
    ASSERT_TRUE(RunUntil([&] { return !car && !tank && !Player().states.isDead; }, 30));
    Seconds(3);
    free.insert(free.end(), {places.ownCar, places.tankSpot});
    for (const Pose& place : free) {
        const Object& vehicle = VehicleAt(place);
        EXPECT_LT(Distance(vehicle.Position(), place.position), 0.15f) << vehicle.name;
        EXPECT_LT(Angle(vehicle.Forward(), place.Forward()), 3.0f) << vehicle.name;
    }
}

TEST_F(Parked, EveryKindBlowsUpIntoAWreckThatIsClearedAway) {
    StartGame({.emptyStreets = true});
    std::vector<Template> kinds{BikeTemplate(BikeKind::Cruiser), BuildHelicopter,
                                [](Object& root) { BuildTank(root, Fraction::Enemy); }};
    for (const CarHandling& car : AllCarHandling()) kinds.push_back(CarTemplate(car.kind));
    const Pose& field = places.tankField.player;
    for (const Template& kind : kinds) {
        PutPlayerAt(field);
        const Ref<Object> vehicle = Instantiate(kind, field.ToOuter({0, 0, 15}));
        SCOPED_TRACE(vehicle->name);
        Seconds(0.5f);
        vehicle->Need<VehicleHit>().HitVehicle(1e5f, nullptr, Fraction::Enemy, true);
        Seconds(3);
        EXPECT_FALSE(vehicle);
        ASSERT_EQ(Named("Wreck").size(), 1u);
        EXPECT_LT(Distance(Named("Wreck").front()->Position(), field.ToOuter({0, 0, 15})), 1.0f);
        PutPlayerAt(places.playerStart);
        Seconds(1);
        ASSERT_TRUE(Named("Wreck").empty());
    }
}

}  // namespace
}  // namespace Corvid
