#include <ranges>

#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/HeldKeys.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "core/weapons/VehicleHit.h"
#include "platform/scene/Find.h"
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

    /// Takes the helicopter from its pad over the roofs to the tank field, and sets it down there.
    Vec3 FlyToTheTankField() {
        Take(places.helicopter);
        const Vec3 goal = places.tankField.area.pose.position;
        EXPECT_TRUE(chauffeur.FlyThrough(places.helicopter.position.WithY(100)));
        EXPECT_TRUE(chauffeur.FlyThrough(goal.WithY(100)));
        EXPECT_TRUE(chauffeur.LandAt(goal));
        return goal;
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
    const Vec3 goal = FlyToTheTankField();
    ASSERT_FALSE(HasFailure());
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

/// What stands on `place` now, if it is not a wreck.
Object* FreeVehicleOn(const Pose& place) {
    for (Object* root : RootObjects()) {
        if (root->Get<VehicleHit>() && Distance(root->Position(), place.position) < 1) return root;
    }
    return nullptr;
}

// A free vehicle blown up is not gone for good: once he has gone away and its wreck is cleared, another stands in its
// place. The helicopter from the pad is the one that the flying errand needs.
TEST_F(Vehicles, AWreckedFreeVehicleComesBackToItsPlaceOnceHeHasGoneAway) {
    struct Case {
        const char* name;
        const Pose& place;
        int nearSave, farSave;
    };
    for (const Case& c : {Case{"helicopter", places.helicopter, 4, 0}, Case{"taxi", places.taxi, 0, 4}}) {
        SCOPED_TRACE(c.name);
        StartGame({.savePoint = c.nearSave, .emptyStreets = true});
        const Ref<Object> first = FreeVehicleOn(c.place);
        ASSERT_TRUE(first);
        first->Need<VehicleHit>().HitVehicle(1e6f, &Player(), Fraction::Friend, true);
        pilot.Wait(0.1f);
        EXPECT_FALSE(first);
        const Ref<Object> wreck = FindByName("Wreck");
        ASSERT_TRUE(wreck);
        EXPECT_LT(Distance(wreck->Position(), c.place.position), 3.0f);

        const auto walkTo = [&](int save) {
            ASSERT_TRUE(pilot.WalkTo(Progress().respawnPoints.at(save)->Position(),
                                     {.within = 8, .seconds = 240, .sprint = true}));
        };
        ASSERT_NO_FATAL_FAILURE(walkTo(c.farSave));
        bool intoTheWreck = false;
        pilot.Until(
            [&] {
                intoTheWreck |= wreck && FreeVehicleOn(c.place);
                return !wreck && FreeVehicleOn(c.place);
            },
            30);
        EXPECT_FALSE(intoTheWreck);
        ASSERT_NO_FATAL_FAILURE(walkTo(c.nearSave));
        const Object* again = FreeVehicleOn(c.place);
        ASSERT_NE(again, nullptr) << "it never came back";
        EXPECT_LT(Angle(again->Up(), kUp), 5.0f);
        EXPECT_LT(Angle(again->Forward(), c.place.Forward()), 5.0f);
    }
}

// One ridden off and left somewhere is lost once he is far from it; then it stands in its place again.
TEST_F(Vehicles, AFreeBikeLeftBehindStandsInItsPlaceAgainWhenHeComesBack) {
    StartGame({.savePoint = 0, .emptyStreets = true});
    const Ref<Object> bike = FreeVehicleOn(places.bike);
    ASSERT_TRUE(bike);
    ASSERT_TRUE(chauffeur.GetIn(*bike));
    ASSERT_TRUE(chauffeur.Follow({bike->ToWorld(kForward * 20)}));
    ASSERT_TRUE(chauffeur.GetOut());
    const auto walkTo = [&](int save) {
        return pilot.WalkTo(Progress().respawnPoints.at(save)->Position(),
                            {.within = 8, .seconds = 240, .sprint = true});
    };
    ASSERT_TRUE(walkTo(4));
    ASSERT_TRUE(walkTo(0));
    EXPECT_FALSE(bike);
    EXPECT_NE(FreeVehicleOn(places.bike), nullptr);
}

// Nothing clears away a helicopter that he has set down somewhere. Once he is far from it, it is back on its pad.
TEST_F(Vehicles, AHelicopterLeftFarOffIsBackOnItsPadWhenHeReturns) {
    const Vec3 goal = FlyToTheTankField();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(chauffeur.GetOut());
    ASSERT_GT(Distance(goal, places.helicopter.position), 200.0f);
    ASSERT_TRUE(pilot.WalkTo(places.helicopter.ToOuter({0, 0, -12}), {.within = 8, .seconds = 300, .sprint = true}));
    EXPECT_FALSE(vehicle);
    EXPECT_NE(FreeVehicleOn(places.helicopter), nullptr);
}

}  // namespace
}  // namespace Corvid
