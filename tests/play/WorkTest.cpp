/*
 * Plays the paid jobs and the vehicle sales from the driver's seat and checks the money they
 * bring. A job runs through one shared board: "Start job" sets its stop place, and a press of "Job
 * action" there completes the current leg and moves the job on. The helpers therefore read the
 * stop place anew on each leg. Sales need no button, as driving the vehicle to the right spot is
 * enough.
 */
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "core/minimap/Minimap.h"
#include "missions/jobs/MissionCargo.h"
#include "missions/jobs/MissionController.h"
#include "missions/jobs/MissionTaxi.h"
#include "missions/route/CarLine.h"
#include "missions/sales/PoliceStationManager.h"
#include "missions/sales/TheftTimer.h"
#include "platform/scene/Find.h"
#include "support/PlayTest.h"

namespace Corvid {
namespace {

class AtWork : public PlayTest {
protected:
    static MissionController& Board() { return *MissionController::inst; }

    // Its assertions only return from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void StartJobIn(const Pose& vehicle) {
        StartGame({.emptyStreets = true});
        ASSERT_TRUE(chauffeur.GetIn(VehicleAt(vehicle)));
        ASSERT_TRUE(pilot.Tap("Start job"));
        pilot.Wait(1);
        // A route needs at least a start and an end to be drawn as a line.
        EXPECT_GE(Board().carLine->path.size(), 2U);
    }

    // Serves both legs of a job: the first call parks at the pickup, the second at the
    // destination, because the stop place has moved in between.
    void ParkAndPress() {
        ASSERT_TRUE(chauffeur.ParkAt(Board().stopPlace->WorldPose()));
        ASSERT_TRUE(pilot.Tap("Job action"));
        pilot.Wait(0.2f);
    }

    /// Along the pose's line from well in front of it.
    bool DriveInto(const Pose& entrance, Vec3 goal) {
        // Lines up 16 out, passes 7 out, then goes through the entrance to the goal. A failed
        // first drive skips the rest.
        return chauffeur.DriveTo(entrance.ToOuter({0, 0, -16})) &&
               chauffeur.Follow({entrance.ToOuter({0, 0, -7}), entrance.position, goal});
    }

    const Content::City::Places& places = Content::City::Places::Get();
    Chauffeur chauffeur{pilot};
};

TEST_F(AtWork, TakesAFareAcrossTown) {
    ASSERT_NO_FATAL_FAILURE(StartJobIn(places.taxi));
    const Object& passenger = *Board().missionTaxi->Need<MissionTaxi>().passenger;
    const Object& taxi = *Chauffeur::Vehicle();
    // Copied before the press, which moves the stop place on to the destination.
    const Vec3 pickup = Board().stopPlace->Position();
    ASSERT_NO_FATAL_FAILURE(ParkAndPress());
    const float metres = Distance(pickup, Board().stopPlace->Position());
    // Gives the passenger time to reach the taxi and get in.
    pilot.Wait(6);
    ASSERT_TRUE(passenger.IsWithin(taxi));

    ASSERT_NO_FATAL_FAILURE(ParkAndPress());
    // The fare is 4 per metre of straight line between the two stops, not of road driven: 250
    // metres pay 1000.
    EXPECT_NEAR(Progress().money, 4 * metres, 1);
    EXPECT_TRUE(pilot.Until([&] { return !passenger.IsWithin(taxi); }, 6));
    // No new job is offered where the last one ended; the taxi has to move on first, here by 20
    // ahead.
    EXPECT_FALSE(Thumbs::Reachable("Start job"));
    EXPECT_TRUE(chauffeur.Follow({taxi.ToWorld({-2, 0, 20})}));
    EXPECT_TRUE(pilot.Until([] { return Thumbs::Reachable("Start job"); }, 15));
}

TEST_F(AtWork, MarksATaxiOnTheMinimapWhileItCouldTakeAFare) {
    StartGame({.emptyStreets = true});
    Object& taxi = VehicleAt(places.taxi);
    const auto marked = [&] { return Minimap::Inst()->IconOf(taxi) != nullptr; };
    pilot.Wait(0.1f);
    EXPECT_TRUE(marked());

    ASSERT_TRUE(chauffeur.GetIn(taxi));
    // The mark goes while he drives the taxi himself, and returns once he has got out.
    EXPECT_FALSE(marked());
    ASSERT_TRUE(pilot.Tap("Start job"));
    ASSERT_TRUE(chauffeur.GetOut());
    pilot.Wait(0.1f);
    EXPECT_TRUE(marked());

    // Whatever clears the minimap, a free taxi is put back on it.
    Minimap::Inst()->RemoveAll();
    pilot.Wait(0.1f);
    EXPECT_TRUE(marked());
}

TEST_F(AtWork, DeliversACrate) {
    ASSERT_NO_FATAL_FAILURE(StartJobIn(places.cargoVan));
    ASSERT_NO_FATAL_FAILURE(ParkAndPress());
    // The crate is out of the world while the van carries it, and can be found again after
    // delivery.
    EXPECT_FALSE(FindByType<Box>());
    ASSERT_NO_FATAL_FAILURE(ParkAndPress());
    EXPECT_GT(Progress().money, 1000);
    EXPECT_TRUE(FindByType<Box>());
}

TEST_F(AtWork, GettingOutCancelsTheJob) {
    ASSERT_NO_FATAL_FAILURE(StartJobIn(places.taxi));
    ASSERT_TRUE(chauffeur.GetOut());
    EXPECT_FALSE(Board().missionInProgress);
    EXPECT_FALSE(Board().stopPlace->IsActive());
    EXPECT_EQ(Progress().money, 0);
}

TEST_F(AtWork, SellsAStolenCarAtTheGarage) {
    StartGame({.emptyStreets = true});
    const TheftTimer& garage = *FindByType<TheftTimer>();
    ASSERT_TRUE(chauffeur.GetIn(VehicleAt(places.taxi)));
    // The result is not checked, since the sale takes the car away from him; the money and the
    // missing vehicle tell whether it worked.
    DriveInto(places.saleGarage.door.pose, places.saleGarage.inside.pose.position);
    pilot.Wait(3);
    EXPECT_EQ(Progress().money, 1500);
    EXPECT_FALSE(Chauffeur::Vehicle());
    EXPECT_TRUE(garage.canvas->IsActive());
    // He must be able to leave the garage on foot after the sale.
    EXPECT_TRUE(pilot.WalkTo(places.saleGarage.door.pose.ToOuter({0, 0, -14})));
}

TEST_F(AtWork, SellsAPoliceCarOnceAndWalksOutOfTheYard) {
    StartGame({.emptyStreets = true});
    ASSERT_TRUE(chauffeur.GetIn(VehicleAt(places.policeCars.front())));
    DriveInto(places.policeYard.gate.pose, places.policeYard.sellPoint.pose.position);
    pilot.Wait(5);
    EXPECT_EQ(Progress().money, 10000);
    EXPECT_FALSE(Chauffeur::Vehicle());
    EXPECT_TRUE(pilot.WalkTo(places.policeYard.outside.position));

    // A second start shows that the sale is remembered: the car sold does not stand in the yard
    // again.
    StartGame();
    EXPECT_FALSE(PoliceStationManager::instante->policeCars.front()->Self().IsActive());
}

}  // namespace
}  // namespace Corvid
