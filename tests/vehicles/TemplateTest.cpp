/*
 * Checks the car models against their cabins and a triangle budget, then plays short games to see
 * how vehicles rest, drive, sound, let him out and blow up. Each game test begins with
 * `StartGame`, takes a standing vehicle through `VehicleAt` or makes one with `Instantiate`, and
 * compares it with the pose it started from. Where he has to ride, `Chauffeur` gets him in and out
 * while an `Autopilot` runs the frames and works the on-screen controls. The poses come from the
 * shared `City::Places`.
 */
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "content/people/Seating.h"
#include "content/vehicles/Vehicles.h"
#include "content/vehicles/model/Coachwork.h"
#include "core/weapons/VehicleHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "population/police/PoliceLight.h"
#include "support/GameTest.h"
#include "vehicles/craft/CraftControls.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

using namespace Content;

TEST(CarModels, HaveHeadroomOverEverySeatAndKeepToTheBudget) {
    for (const CarHandling& car : AllCarHandling()) {
        SCOPED_TRACE(car.name);
        const CarModel& model = ModelOf(car.kind);
        const CarShape::Cabin& cabin = ShapeOf(car.kind).cabin;
        const auto count = [](const MeshPtr& mesh) { return mesh->Data().TriangleCount(); };
        // The sum is the whole car as drawn up close: four wheels, and the left door of each row
        // twice to cover both sides. A body of 800 triangles, wheels of 60 and two rows with doors
        // of 50 give 800 + 240 + 200 = 1240.
        int near = count(model.body.solid) + 4 * count(model.wheel);
        for (const CarModel::Row& row : model.rows) {
            EXPECT_GE(cabin.height, row.seat.y + Seating::kHeadTop);
            EXPECT_GE(cabin.roofFront, row.seat.z);
            // Forward is positive, so the roof has to reach at least 0.29 behind the seat: a seat
            // at z = -0.5 needs a roof that ends at -0.79 or further back.
            EXPECT_LE(cabin.roofRear, row.seat.z - 0.29f);
            near += 2 * count(row.leftDoor.solid);
        }
        EXPECT_LE(near, 1500);
        EXPECT_LT(count(model.distant) + 4 * count(model.distantWheel), 1000);
    }
}

class Parked : public GameTest {
protected:
    // Finds active root objects only. The pointers are plain ones, so ask again after running
    // frames instead of keeping the result.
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
    // Held as refs because the respawn destroys both, and a ref turns false when its object is
    // gone.
    const Ref<Object> car = VehicleAt(places.ownCar), tank = VehicleAt(places.tankSpot);
    Seconds(20);
    EXPECT_LT(Distance(tank->Position(), places.tankSpot.position), 0.15f);

    Progress().Death(true);
    ASSERT_TRUE(RunUntil([&] { return !car && !tank && !Player().states.isDead; }, 30));
    Seconds(3);
    // His own car and the tank join the list only now, so the loop checks their replacements along
    // with the vehicles that had to stay.
    free.insert(free.end(), {places.ownCar, places.tankSpot});
    for (const Pose& place : free) {
        const Object& vehicle = VehicleAt(place);
        EXPECT_LT(Distance(vehicle.Position(), place.position), 0.15f) << vehicle.name;
        EXPECT_LT(Angle(vehicle.Forward(), place.Forward()), 3.0f) << vehicle.name;
    }
}

TEST_F(Parked, VehiclesDoNotGiveWayToAWalker) {
    StartGame({.emptyStreets = true});
    Autopilot pilot;
    for (const Pose& place : {places.ownCar, places.bike, places.helicopter}) {
        const Object& vehicle = VehicleAt(place);
        PutPlayerAt(place * At({-3, 0, 0}));
        // The condition never comes true, so this pushes for the full five seconds; the false that
        // `Until` then returns is expected and ignored.
        pilot.Until([] { return false; }, 5, [&] { pilot.StepTowards(vehicle.Position()); });
        EXPECT_LT(Distance(vehicle.Position(), place.position), 0.5f) << vehicle.name;
    }
}

TEST_F(Parked, EveryKindGoesAndTurnsRightByTouchAlone) {
    using namespace Controls;
    const struct {
        Pose place;
        const char* pedal;  ///< Without one, the stick drives.
        const char* right;  ///< Without one, the stick steers.
        float seconds;
    } kinds[] = {{places.ownCar, "Gas", nullptr, 1.2f},
                 {places.bike, "Gas", nullptr, 1.5f},
                 {places.tankSpot, nullptr, nullptr, 1.5f},
                 {places.helicopter, kCraftUp, kCraftTurnRight, 6},
                 {places.boat, kCraftUp, kCraftRight, 4}};
    for (const auto& [place, pedal, right, seconds] : kinds) {
        StartGame({.tank = true, .emptyStreets = true});
        Autopilot pilot;
        Object& vehicle = VehicleAt(place);
        SCOPED_TRACE(vehicle.name);
        PutPlayerAt(place * At({-3, 1, 0}));
        ASSERT_TRUE(Chauffeur(pilot).GetIn(vehicle));
        pilot.Wait(1);
        // The pedal stays held through the turn below. The tank has neither pedal nor turn button,
        // so its stick goes from forward to fully right instead.
        ASSERT_TRUE(pedal ? pilot.thumbs.Hold(pedal) : pilot.thumbs.Stick({0, 1}));
        pilot.Wait(seconds);
        EXPECT_GT(Distance(vehicle.Position(), place.position), 1.5f);
        ASSERT_TRUE(right ? pilot.thumbs.Hold(right) : pilot.thumbs.Stick({1, 0}));
        pilot.Wait(1.2f);
        // Straight ahead would give 0 and a left turn a negative value; 0.25 is about 14 degrees
        // to the right.
        EXPECT_GT(Dot(vehicle.Forward(), place.Right()), 0.25f);
        pilot.thumbs.ReleaseAll();
        pilot.Frame();
    }
}

TEST_F(Parked, APoliceCarsSirenAnswersItsButtonAndStopsWhenHeLeaves) {
    StartGame({.emptyStreets = true});
    Autopilot pilot;
    Chauffeur chauffeur(pilot);
    PutPlayerAt(places.tankField.player);
    Object& car = Instantiate(CarTemplate(CarKind::Police), places.tankField.player.ToOuter({0, 0, 8}));
    const PoliceLight& bar = *car.Need<CarComponents>().policeLight;
    ASSERT_TRUE(chauffeur.GetIn(car));
    const Image& button = Player().Self().Need<DriveVehicle>().migalkaBtn->Need<Image>();
    pilot.Frame();
    // A copy of the unlit colour, taken one frame after he got in, while `button` goes on showing
    // the live one.
    const Color dark = button.color;
    ASSERT_TRUE(pilot.Tap("Siren"));
    pilot.Wait(0.5f);
    EXPECT_TRUE(bar.work && bar.Self().Need<AudioSource>().IsPlaying());
    EXPECT_NE(button.color, dark) << "the button shows the siren is on";
    ASSERT_TRUE(pilot.Tap("Siren"));
    pilot.Wait(0.5f);
    EXPECT_FALSE(bar.work);
    EXPECT_EQ(button.color, dark);
    // Switched on once more, so that getting out has a running siren to stop.
    ASSERT_TRUE(pilot.Tap("Siren"));
    pilot.Wait(0.5f);
    ASSERT_TRUE(chauffeur.GetOut());
    EXPECT_FALSE(bar.work || bar.Self().Need<AudioSource>().IsPlaying());
}

TEST_F(Parked, AWallAtTheDoorDoesNotSwallowHimAsHeGetsOut) {
    StartGame({.emptyStreets = true});
    Autopilot pilot;
    Chauffeur chauffeur(pilot);
    const Pose& field = places.tankField.player;
    const Template tank = [](Object& root) { BuildTank(root, Fraction::Friend); };
    // The number is half the vehicle's width, from which the wall is placed. For the van the
    // wall's centre is at x = -1.3 and, being 0.4 thick, its near face at -1.1: a gap of 0.1
    // beside the door.
    for (const auto& [kind, halfWidth] :
         {std::pair{CarTemplate(CarKind::Van), 1.0f}, {tank, 1.7f}, {BikeTemplate(BikeKind::Sport), 0.3f}}) {
        PutPlayerAt(field);
        Object& vehicle = Instantiate(kind, field.ToOuter({0, 0, 8}), field.rotation);
        SCOPED_TRACE(vehicle.name);
        ASSERT_TRUE(chauffeur.GetIn(vehicle));
        // Built only once he sits inside, or it would stand in his way to the door.
        Object& wall = Object::Create("wall", vehicle.WorldPose() * At({-halfWidth - 0.3f, 2, 0}));
        wall.Add<BoxCollider>({.size = {0.4f, 4, 30}});
        ASSERT_TRUE(chauffeur.GetOut());
        pilot.Wait(1);
        // Measured from the wall's centre, with the vehicle on the positive side. Half the
        // thickness is 0.2, so he must stand on the near side and 0.1 clear of the face; beyond
        // the wall x would be negative.
        EXPECT_GT(wall.ToLocal(PlayerPosition()).x, 0.3f);
        EXPECT_NEAR(PlayerPosition().y, vehicle.Position().y, 0.2f);
        wall.Destroy();
        vehicle.Destroy();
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
        // Fatal on failure, because the next line takes the front of this list.
        ASSERT_EQ(Named("Wreck").size(), 1u);
        EXPECT_LT(Distance(Named("Wreck").front()->Position(), field.ToOuter({0, 0, 15})), 1.0f);
        PutPlayerAt(places.playerStart);
        Seconds(1);
        // Also fatal, since a wreck left over would be counted again for the next kind.
        ASSERT_TRUE(Named("Wreck").empty());
    }
}

}  // namespace
}  // namespace Corvid
