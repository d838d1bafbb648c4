/*
 * Walks, drives and flies the player onto the points where missions start, and checks when a point
 * takes him and what its dialogue and panels then do. An open dialogue is the sign that a walker
 * or a driver was accepted, whereas a helicopter is met with a panel that stops time, so those
 * tests read the time scale. Many steps are timed against a point's wait after a success, which
 * makes the pauses inside the helpers part of the sums. The last tests follow the story's order,
 * the keys and the return of his weapons.
 */
#include "MissionTest.h"
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "content/missions/Story.h"
#include "content/vehicles/Vehicles.h"
#include "core/progress/ProfileKeys.h"
#include "missions/jobs/MissionController.h"
#include "missions/start/DialogeSystem.h"
#include "missions/start/Mission.h"
#include "missions/start/MissionTimer.h"
#include "missions/start/QueueMissions.h"
#include "platform/base/Log.h"
#include "platform/physics/Body.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"
#include "support/Fingers.h"

namespace Corvid {
namespace {

class StartPoints : public MissionTest {
protected:
    // Goes through the story step that belongs to the type, and at() throws if there is no such
    // entry.
    static MissionTimer& PointOf(Type type) { return *Hub().missions.at(Content::StepOf(type)); }
    static bool IsTalking() { return DialogeSystem::inst->IsOpen(); }

    /// True when its dialogue opens.
    bool StepInto(Type type) {
        const Pose marker = PointOf(type).Self().WorldPose();
        // Puts him 5 units in front first and then on the marker, so that he enters it even if he
        // was standing there already. The two pauses take 0.4 seconds, which the timed tests have
        // to count.
        for (const Pose& pose : {marker * At(kForward * 5.0f), marker}) {
            PutPlayerAt(pose);
            pilot.Wait(0.2f);
        }
        return IsTalking();
    }

    static Object& Board(DriveVehicle::Vehicle kind, const Template& vehicle, const Pose& pose) {
        Object& made = Instantiate(vehicle, pose.position, pose.rotation);
        // Seats him at once, without a walk to the door, so the vehicle can be made in mid-air or
        // right on a marker.
        Player().Self().Need<DriveVehicle>().FastIn(kind, made);
        return made;
    }
};

TEST_F(StartPoints, TurnAwayAWantedPlayerAndOneWhoHasJustWon) {
    PoliceManager::inst->PlusStar(1);
    EXPECT_FALSE(StepInto(Type::Sniper));
    PoliceManager::inst->ClearStars();

    Hub().OnMissions(Type::Sniper, 0);
    EXPECT_FALSE(StepInto(Type::Sniper));
    // The wait is about 120 seconds, and the step just made has used up 0.4 of them.
    EXPECT_EQ(PointOf(Type::Sniper).textTimer->text, "1:59");

    // A range room's success must not cut another point's wait short.
    pilot.Wait(60.0f);
    Hub().OnMissions(Type::ShootingRange, 1);
    // Brings the sniper's clock to 115.4 seconds, and to 115.8 after the step below: still closed.
    pilot.Wait(55.0f);
    EXPECT_FALSE(StepInto(Type::Sniper));
    pilot.Wait(5.0f);
    // The range is about 60 seconds into its own wait and stays closed. By the next line the
    // sniper's clock has passed 121 seconds, so that point opens.
    EXPECT_FALSE(StepInto(Type::ShootingRange));
    EXPECT_TRUE(StepInto(Type::Sniper));
}

TEST_F(StartPoints, TakeACarOnlyOnceItHasStopped) {
    const Pose marker = PointOf(Type::HeliPoints).Self().WorldPose();
    Body& car = Board(DriveVehicle::Vehicle::Car, Content::CarTemplate(Content::CarKind::Saloon), marker).Need<Body>();
    // The speed is set again at each step, or the car would slow down and be taken. In 0.3 seconds
    // it rolls about 1.2 units, so it is still near the marker when the test stops it.
    pilot.Until(IsTalking, 0.3f, [&] { car.SetVelocity(marker.Forward() * 4.0f); });
    EXPECT_FALSE(IsTalking());
    EXPECT_EQ(Time::Scale(), 1.0f) << "a car was taken for a helicopter";

    car.SetVelocity(kZero);
    EXPECT_TRUE(pilot.Until(IsTalking, 0.3f));
    // The dialogue has taken him out of the car.
    EXPECT_NE(Player().curState, CharState::car);
}

TEST_F(StartPoints, AFareUnderWayIsNotDroppedForAPoint) {
    Chauffeur chauffeur{pilot};
    ASSERT_TRUE(chauffeur.GetIn(VehicleAt(Content::City::Places::Get().taxi)));
    ASSERT_TRUE(pilot.Tap("Start job"));
    Object& taxi = *Chauffeur::Vehicle();
    const Pose marker = PointOf(Type::ShootingRange).Self().WorldPose();
    // Set down at rest on the marker, just as a car that would be accepted. The running fare is
    // the one thing left to keep the point shut.
    taxi.Place(marker.position + kUp * 0.5f, marker.rotation);
    taxi.Need<Body>().SetVelocity(kZero);
    pilot.Wait(1.0f);
    EXPECT_FALSE(IsTalking());
    EXPECT_TRUE(MissionController::inst->missionInProgress);
    EXPECT_EQ(Player().curState, CharState::car);
}

TEST_F(StartPoints, AHelicopterStopsTheGameUntilItsPanelIsClosed) {
    // A helicopter is taken 15 units up, so the point's reach is a column and not a spot on the
    // ground.
    const Pose above = PointOf(Type::HeliPoints).Self().WorldPose() * At(kUp * 15.0f);
    Board(
        DriveVehicle::Vehicle::Heli, [](Object& root) { Content::BuildHelicopter(root); }, above);
    pilot.Wait(0.5f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    // Turning the offer down must start time again and leave no mission behind.
    EXPECT_TRUE(pilot.Tap("Not yet"));
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(Director().missionOn);
}

TEST_F(StartPoints, AHelicopterSetDownBesideThePointTakesItWhereAWalkerOrACarThereDoesNot) {
    const Pose marker = PointOf(Type::HeliPoints).Self().WorldPose();
    // Beyond the reach of a walker or a car, yet near enough for a helicopter.
    const Pose beside = marker * At(kForward * 4.5f);
    PutPlayerAt(beside);
    pilot.Wait(0.5f);
    EXPECT_FALSE(IsTalking()) << "on foot";

    Body& car =
        Board(DriveVehicle::Vehicle::Car, Content::CarTemplate(Content::CarKind::Saloon), beside * At(kUp * 0.5f))
            .Need<Body>();
    pilot.Wait(1.0f);
    // Shows that the car has come to rest, so that its place and not its speed is why it was
    // refused.
    EXPECT_LT(car.Velocity().Length(), 0.5f);
    EXPECT_FALSE(IsTalking()) << "stopped in a car";
    // He gets out before the car is destroyed, so that he is not in it when it goes.
    Player().Self().Need<DriveVehicle>().FastOut();
    car.Self().Destroy();
    pilot.Wait(0.2f);

    // Side on, its cabin well clear of the point's own column and the point under its rotor.
    const auto heli = [](Object& root) { Content::BuildHelicopter(root); };
    Body& body =
        Board(DriveVehicle::Vehicle::Heli, heli, marker * At(kForward * 5.5f + kUp * 3.0f, -90.0f)).Need<Body>();
    pilot.Wait(1.0f);
    EXPECT_EQ(Time::Scale(), 0.0f) << "set down beside it";
    EXPECT_TRUE(pilot.Tap("Not yet"));
    EXPECT_EQ(Time::Scale(), 1.0f);

    // Turned down, it is not asked again as the airframe drifts on into the column, only once it has been away.
    pilot.Until([] { return Time::Scale() == 0.0f; }, 1.5f, [&] { body.SetVelocity(-marker.Forward() * 3.0f); });
    // At 3 units a second for 1.5 seconds the craft drifts from 5.5 to about 1 unit from the
    // marker. A second offer would have ended the wait early with time stopped.
    EXPECT_EQ(Time::Scale(), 1.0f) << "asked again without leaving";
    // Far enough off to count as having left. The half second lets the point notice before he
    // comes back.
    body.Self().SetPosition(marker.ToOuter(kForward * 30.0f + kUp * 3.0f));
    pilot.Wait(0.5f);
    body.Self().SetPosition(marker.ToOuter(kForward * 5.5f + kUp * 3.0f));
    EXPECT_TRUE(pilot.Until([] { return Time::Scale() == 0.0f; }, 1.0f)) << "not asked when it came back";
}

TEST_F(StartPoints, OnlyTheCurrentStepMovesTheStoryOn) {
    QueueMissions& order = *TheOnly<QueueMissions>();
    // The saved step has to be written before Init, which sets the queue up from it.
    Store::SetInt(Keys::kQueueMis, 1);
    order.Init();
    // A success that does not belong to the saved step must leave the next start point off.
    order.CheckQueue(Type::ShootingRange, 2);
    EXPECT_FALSE(order.missions[2].misStart->IsActive());
    // The current step's own mission opens the next point and no further one.
    order.CheckQueue(order.missions[1].misName, 0);
    EXPECT_TRUE(order.missions[2].misStart->IsActive());
    EXPECT_FALSE(order.missions[3].misStart->IsActive());
}

TEST_F(StartPoints, ATapCompletesAPageBeforeItTurnsItAndEveryPageFitsTheBox) {
    const DialogeSystem& box = *DialogeSystem::inst;
    for (const auto& point : Hub().missions) {
        const auto dialogue = point->mission->Need<Mission>().dialoge;
        DialogeSystem::inst->StartDialoge(dialogue);
        pilot.Wait(1.0f);
        // After one second the first page is still being written, so the arrow is not up yet.
        EXPECT_FALSE(box.arrow->IsActive());
        pilot.Tap("Next page");
        // The first tap fills in the same page. The four spaces are the indent that the box puts
        // before the text.
        EXPECT_EQ(box.textDialoge->text, "    " + dialogue->pages.front().touchText);
        for (const Dialoge::Page& page : dialogue->pages) {
            box.textDialoge->text = "    " + page.text;
            // Forbids shrinking, so that a page that is too long shows as clipped instead of
            // passing in small print.
            box.textDialoge->format.leastScale = 1.0f;
            EXPECT_FALSE(box.textDialoge->IsClipped()) << page.text;
        }
    }
}

TEST_F(StartPoints, KeysAloneTurnThePagesPickARoomAndTakeTheLentGun) {
    ASSERT_TRUE(StepInto(Type::ShootingRange));
    // Return is pressed at each step, completing and turning pages until the dialogue closes.
    ASSERT_TRUE(pilot.Until([] { return !IsTalking(); }, 10.0f, [] { Fingers::Key("return"); }));
    Fingers::Key("2");
    // Keys count from one and records from zero, so key 2 picks room 1.
    EXPECT_EQ(Director().currentMission.missionID, 1);
    // A little more than the 4.1 seconds after which BeginArmed takes a lent weapon.
    pilot.Wait(4.5f);
    Fingers::Key("4");
    EXPECT_TRUE(Director().takeWeapon);
    EXPECT_EQ(Player().curWeapon->w_actual->id, WeaponId::kAk47);
}

TEST_F(StartPoints, ARecordThatDoesNotExistStartsNothing) {
    Director().StartMission(Type::Sniper, 7);
    // Exactly one error must be logged, and the mission must not come on.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_FALSE(Director().missionOn);
}

TEST_F(StartPoints, AnEntryWithoutASnapshotStillGivesHisWeaponsBack) {
    BeginArmed(Type::Sniper, WeaponId::kSniper);
    Progress().RefuseMission();
    ASSERT_TRUE(AwaitFreedom(pilot));
    // The lent rifle has to be gone and his pistol back, with as many rounds as a default profile
    // holds.
    EXPECT_FALSE(pilot.Equip(WeaponId::kSniper));
    EXPECT_TRUE(pilot.Equip(WeaponId::kPistol));
    EXPECT_EQ(Player().curWeapon->Rounds(), Profile{}.rounds);
}

TEST_F(StartPoints, APointIsNotOfferedAgainWhileItsPanelIsUp) {
    ASSERT_TRUE(StepInto(Type::ShootingRange));
    ASSERT_TRUE(pilot.Until([] { return !IsTalking(); }, 10.0f, [] { Fingers::Key("return"); }));
    ASSERT_TRUE(FindByName("ShootRange"));
    // The step takes him out and in again while the room panel is up, and no second dialogue may
    // open over it.
    EXPECT_FALSE(StepInto(Type::ShootingRange)) << "out and back in while the rooms are offered";
    Fingers::Key("1");
    pilot.Wait(1.0f);
    EXPECT_TRUE(Director().missionOn);
    // He is still on the marker as the mission begins, which must not start the talk again.
    EXPECT_FALSE(IsTalking());
}

}  // namespace
}  // namespace Corvid
