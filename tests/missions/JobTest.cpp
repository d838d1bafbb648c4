/*
 * Starts a taxi or a cargo job by getting into its vehicle and tapping the button, makes it go
 * wrong, and checks what is left behind. Both tests end in the same check of the job board: no
 * job, no stop marker, no pay and a long cooldown. The job must be under way before it is spoiled,
 * so the starting helper asserts that itself.
 */
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "content/vehicles/Vehicles.h"
#include "missions/jobs/MissionCargo.h"
#include "missions/jobs/MissionController.h"
#include "missions/jobs/MissionTaxi.h"
#include "platform/ui/Text.h"
#include "population/people/AIManager.h"
#include "support/PlayTest.h"

namespace Corvid {
namespace {

/// How a job is lost. The fares and deliveries themselves are played in the street.
class Jobs : public PlayTest {
protected:
    static MissionController& Board() { return *MissionController::inst; }
    static std::string Message() { return Progress().message->GetInChildren<Text>(Search::All)->text; }

    void StartJobIn(const Pose& vehicle) {
        StartGame({.emptyStreets = true});
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well. Each call starts a game of its own, which lets one test lose several
        // jobs.
        ASSERT_TRUE(chauffeur.GetIn(VehicleAt(vehicle)));
        ASSERT_TRUE(pilot.Tap("Start job"));
        pilot.Wait(0.5f);
        ASSERT_TRUE(Board().missionInProgress);
    }

    void ExpectLostWithACooldown() {
        EXPECT_FALSE(Board().missionInProgress);
        EXPECT_FALSE(Board().stopPlace->IsActive());
        // Well above what a fare leaves, though it has begun to count down.
        EXPECT_GT(Board().timer, MissionController::kFailureCooldown - 5.0f);
        EXPECT_EQ(Message(), "Mission canceled");
        EXPECT_EQ(Progress().money, 0);
    }

    Chauffeur chauffeur{pilot};
};

TEST_F(Jobs, AFareIsLostWhenThePassengerDiesOrTakesFright) {
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "he dies" : "he runs");
        ASSERT_NO_FATAL_FAILURE(StartJobIn(Content::City::Places::Get().taxi));
        auto& passenger = Board().missionTaxi->Need<MissionTaxi>().passenger->Need<AIManager>();
        if (dies) {
            passenger.states->ExplosionHit(999.0f, Fraction::Enemy, StatesManager::ExplosFrom::Rocket, true);
        } else {
            // Sets the running state directly, so the loss has to follow from the state and not
            // from what scared him.
            passenger.ChangeAIState(AIStates::run);
        }
        pilot.Wait(1.0f);
        ExpectLostWithACooldown();
        EXPECT_TRUE(Board().timerObj->IsActive());
        // During the cooldown he still sits in the taxi, yet the button must not be offered.
        EXPECT_FALSE(Thumbs::Reachable("Start job"));
    }
}

TEST_F(Jobs, ACrateIsLostWhenACarHitsIt) {
    ASSERT_NO_FATAL_FAILURE(StartJobIn(Content::City::Places::Get().cargoVan));
    const Ref<Object> crate = Board().missionCargo->Need<MissionCargo>().cargo;
    // Without this a crate that was null from the start would pass the check that it is gone.
    ASSERT_TRUE(crate);
    Instantiate(Content::CarTemplate(Content::CarKind::Van, {.disposal = Content::Disposal::Kept}),
                crate->Position() + kUp * 4.0f);
    // Time for the van to drop 4 units onto the crate, which takes about 0.9 seconds under
    // ordinary gravity.
    pilot.Wait(2.0f);
    EXPECT_FALSE(crate);
    ExpectLostWithACooldown();
}

}  // namespace
}  // namespace Corvid
