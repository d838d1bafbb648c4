#include <ranges>

#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/HeldKeys.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "support/PlayTest.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/models/BikeControl.h"

namespace Corvid {
namespace {

using namespace Content;

class Vehicles : public PlayTest {
protected:
    /// Starts a game, and walks from home into what is parked on `place`.
    void Take(const Pose& place) {
        StartGame({.tank = true, .emptyStreets = true});
        vehicle = VehicleAt(place);
        pilot.WalkTo(place.position, {.within = 8, .seconds = 240, .sprint = true});
        ASSERT_TRUE(chauffeur.GetIn(*vehicle));
    }

    void LeaveNear(Vec3 point) {
        ASSERT_TRUE(chauffeur.GetOut());
        pilot.Wait(1);
        EXPECT_LT(Distance(PlayerPosition(), point), 12);
        EXPECT_EQ(Player().Self().Parent(), nullptr);
        EXPECT_FALSE(Player().states.isDead);
        EXPECT_TRUE(Thumbs::Reachable("Fire"));
    }

    const City::Places& places = City::Places::Get();
    Chauffeur chauffeur{pilot};
    Ref<Object> vehicle;
};

TEST_F(Vehicles, HeDrivesHisOwnCarAcrossTown) {
    ASSERT_NO_FATAL_FAILURE(Take(places.ownCar));
    const Vec3 goal = places.cargoPickups.front().position;
    ASSERT_TRUE(chauffeur.DriveTo(goal));
    LeaveNear(goal);
}

TEST_F(Vehicles, HeRidesTheBikeAcrossTown) {
    ASSERT_NO_FATAL_FAILURE(Take(places.bike));
    const Vec3 goal = places.cargoPickups.front().position;
    ASSERT_TRUE(chauffeur.DriveTo(goal));
    LeaveNear(goal);
}

TEST_F(Vehicles, EachBikeOnTheStandRidesStraightOffIt) {
    StartGame({.savePoint = 0, .emptyStreets = true});
    std::vector<Object*> bikes;
    for (Object* root : RootObjects()) {
        if (root->Get<BikeControl>() && Distance(root->Position(), places.bike.position) < 6) bikes.push_back(root);
    }
    ASSERT_EQ(bikes.size(), 2u);
    chauffeur.patience = 30;
    // The one parked last goes first, while the other still stands.
    for (Object* bike : bikes | std::views::reverse) {
        ASSERT_TRUE(chauffeur.GetIn(*bike));
        const Vec3 ahead = bike->ToWorld(kForward * 15);
        EXPECT_TRUE(chauffeur.Follow({ahead})) << bike->name;
        ASSERT_TRUE(chauffeur.GetOut());
    }
}

TEST_F(Vehicles, HeFliesTheHelicopterOverTheRoofsAndSetsItDownUnhurt) {
    ASSERT_NO_FATAL_FAILURE(Take(places.helicopter));
    const Vec3 goal = places.tankField.area.pose.position;
    ASSERT_TRUE(chauffeur.FlyThrough(places.helicopter.position.WithY(100)));
    ASSERT_TRUE(chauffeur.FlyThrough(goal.WithY(100)));
    ASSERT_TRUE(chauffeur.LandAt(goal));
    EXPECT_EQ(vehicle->Need<HelicopterController>().mHealth, vehicle->Need<HelicopterController>().health);
    LeaveNear(goal);
}

// A player sets it down by holding Down, by touch as by key, and expects it to sink and land rather than drop, and
// then to stand where it landed while its engine still turns over.
TEST_F(Vehicles, HoldingDownSetsTheHelicopterDownUnhurtByTouchAndByKey) {
    ASSERT_NO_FATAL_FAILURE(Take(places.helicopter));
    const Ref<HelicopterController> heli = vehicle->Get<HelicopterController>();
    const float ground = vehicle->Position().y;
    HeldKeys keys;
    for (const bool byTouch : {true, false}) {
        SCOPED_TRACE(byTouch ? "by touch" : "by key");
        const auto hold = [&](const char* button, const char* key, bool down) {
            if (byTouch) {
                pilot.thumbs.Hold(button, down);
            } else {
                keys.Set(key, down);
            }
        };
        hold("HUp", "space", true);
        ASSERT_TRUE(pilot.Until([&] { return vehicle->Position().y > ground + 40.0f; }, 30));
        hold("HUp", "space", false);
        hold("HDown", "left shift", true);
        pilot.Until([&] { return !heli || heli->IsOnGround; }, 60);
        hold("HDown", "left shift", false);
        pilot.Wait(1);
        ASSERT_TRUE(heli) << "it crashed";
        const Vec3 heading = vehicle->Forward().Flat();
        pilot.Wait(4);
        EXPECT_GT(heli->EngineForce(), 0.0f);
        EXPECT_LT(Angle(vehicle->Forward().Flat(), heading), 1.0f) << "it turned on the ground";
        EXPECT_TRUE(heli->IsOnGround);
        EXPECT_EQ(heli->mHealth, heli->health);
        EXPECT_FALSE(Player().states.isDead);
    }
}

TEST_F(Vehicles, HisTankShellsOneCarAndCrushesAnother) {
    ASSERT_NO_FATAL_FAILURE(Take(places.tankSpot));
    const Ref<Object> taxi = VehicleAt(places.taxi), van = VehicleAt(places.cargoVan);
    const int health = Player().curHealth;
    ASSERT_TRUE(chauffeur.DriveTo(places.taxi.ToOuter({-2, 0, -25})));
    EXPECT_TRUE(chauffeur.Shell(*taxi));
    EXPECT_EQ(Player().curHealth, health);
    // Lined up behind it, so that the run at it is straight and not a turn past the yard's wall.
    ASSERT_TRUE(chauffeur.DriveTo(places.cargoVan.ToOuter({-2, 0, -40})));
    ASSERT_TRUE(chauffeur.DriveTo(places.cargoVan.ToOuter({-2, 0, -25})));
    chauffeur.Ram(*van, 15);
    pilot.Wait(2);
    EXPECT_FALSE(van);
    LeaveNear(vehicle->Position());
}

TEST_F(Vehicles, HeRunsTheBoatOutToSea) {
    ASSERT_NO_FATAL_FAILURE(Take(places.boat));
    const Vec3 goal = places.boat.ToOuter(kForward * 100);
    ASSERT_TRUE(chauffeur.SailThrough(goal));
    LeaveNear(goal);
}

}  // namespace
}  // namespace Corvid
