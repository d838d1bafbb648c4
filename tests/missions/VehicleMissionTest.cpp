/*
 * Checks the rules of races, thefts, the trailer, the tank battle and the arena by placing
 * vehicles where a rule applies instead of driving them there. Each test begins with a new game
 * and one mission, then finds that mission's vehicles and people through the director's list of
 * objects. Moving a vehicle also stops it and lets a moment pass, so that zones can react before
 * the next check. A loss is read from the retry panel, and the time allowed for it to appear is
 * part of every timing.
 */
#include "autopilot/missions/Walkthroughs.h"
#include "content/city/Places.h"
#include "content/vehicles/Vehicles.h"
#include "missions/arena/ArenaProps.h"
#include "missions/battles/AITank.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/theft/TheftProps.h"
#include "missions/trailer/TrailerProps.h"
#include "platform/physics/Body.h"
#include "platform/scene/Find.h"
#include "platform/ui/Text.h"
#include "population/traffic/AIVehicle.h"
#include "support/GameTest.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

using Type = RepeatMissions;

/// The rules of the missions that are played in a vehicle. Things are put where a rule needs them; the story's tests
/// drive there.
class VehicleMission : public GameTest {
protected:
    void Begin(Type type) {
        StartGame({.emptyStreets = true});
        Director().StartMission(type, 0);
        Seconds(2.6f);
    }

    static RepeatMissionManager& Director() { return *RepeatMissionManager::inst; }
    static const Content::City::Places& Places() { return Content::City::Places::Get(); }
    // While he drives he hangs under the vehicle, so the root above him is the vehicle. On foot it
    // would be the player himself.
    static Object& Vehicle() { return Player().Self().Root(); }
    static std::string Message() { return Progress().message->GetInChildren<Text>(Search::All)->text; }
    static void Board(Object& car) { Player().Self().Need<DriveVehicle>().FastIn(DriveVehicle::Vehicle::Car, car); }

    // Gives active objects in list order, as plain pointers that hold only while those objects
    // live. The vector is a copy, so a caller may kill or spawn while going through it.
    template <class T>
    static std::vector<T*> Owned() {
        std::vector<T*> found;
        for (const auto& object : Director().missionObjects) {
            if (object && object->IsActive() && object->Get<T>()) found.push_back(object->Get<T>());
        }
        return found;
    }

    static Object& Park(Vec3 position) {
        return Instantiate(Content::CarTemplate(Content::CarKind::Van, {.disposal = Content::Disposal::Kept}),
                           position);
    }

    // The fraction says who gets the credit, which the arena's score depends on.
    static void Kill(const Object& person, Fraction by) {
        person.Need<StatesManager>().ExplosionHit(999.0f, by, StatesManager::ExplosFrom::Tank, true);
    }

    void Put(Object& vehicle, const Pose& pose) {
        vehicle.Place(pose.position, pose.rotation);
        // Clears the speed it had before the move, which would otherwise carry it off its new
        // place.
        vehicle.Need<Body>().SetVelocity(kZero);
        Seconds(0.2f);
    }

    bool Fails(float within = 0.0f) {
        // Allows 3 seconds on top of the time asked for, in which the panel can appear: Fails(40)
        // watches for 43 seconds.
        return RunUntil([] { return Progress().repeatPanel->IsActive(); }, within + 3.0f);
    }

    Object& Hitch() {
        // Needs the trailer mission begun. The truck ends up on the pickup pose facing the right
        // way, with the trailer as its child.
        Object& truck = Owned<AIVehicle>().front()->Self();
        Board(truck);
        Put(truck, Places().trailerPickup);
        return truck;
    }
};

TEST_F(VehicleMission, ARaceCountsOnlyThePlayersCarAtTheNextRingAndIsLostToTheClock) {
    Begin(Type::CarPoints);
    const auto& race = Director().missions_CarPoints.front();
    const std::vector<Vec3>& rings = Places().carRace.checkpoints;
    EXPECT_EQ(Message(), "Time is limited, let's go!");
    // Another car stands in the first ring while the player is in the second, out of order.
    // Neither may count.
    Object& stranger = Park(rings[0]);
    Put(Vehicle(), At(rings[1]));
    Seconds(2.5f);
    EXPECT_EQ(std::ranges::count(race.mis_carpoints_points, true), 0);
    // The seconds left are rounded up, so 41.2 reads as 42.
    EXPECT_EQ(Message(), std::to_string(CeilToInt(Director().timer)) + "...");

    // Clears the first ring for the player's own car.
    stranger.Destroy();
    const float left = Director().timer;
    Put(Vehicle(), At(rings[0]));
    // Put lets 0.2 seconds pass on the clock, which the tolerance of 0.3 covers.
    EXPECT_NEAR(Director().timer, left + race.carpoint_timePlus, 0.3f);
    Seconds(1.0f);
    EXPECT_EQ(Message(), "New point, let's go!");
    EXPECT_TRUE(!race.carpoints_points[0]->IsActive() && race.carpoints_points[1]->IsActive());

    // Runs to half a second before the end, where the race must still be open.
    Seconds(Director().timer - 0.5f);
    EXPECT_FALSE(IsMissionDecided());
    EXPECT_TRUE(Fails());
    EXPECT_FALSE(race.carpoints_points[1]->IsActive());
}

TEST_F(VehicleMission, TheBoatRaceHasAClockAndTheFlightHasNone) {
    Begin(Type::HeliPoints);
    EXPECT_FALSE(Fails(40.0f));
    Begin(Type::Boat);
    // This watches for 29 seconds after Begin and the next line for 4 more, so the loss shows
    // between 29 and 33 seconds.
    EXPECT_FALSE(Fails(26.0f));
    EXPECT_TRUE(Fails(1.0f));
}

TEST_F(VehicleMission, TheGuardedCarOpensOnlyToTheKeyThatOneGuardDrops) {
    Begin(Type::CarTheftOnPoint);
    const auto& car = Owned<CarSafe>().front()->Self().Need<CarComponents>();
    for (StatesManager* guard : Owned<StatesManager>()) {
        // The flag adds 1 for the guard who carries the key and 0 for the others. No time passes
        // after the kill, so the key has to drop at once.
        const bool carrier = guard->Self().Get<DropKey>();
        const std::size_t keys = Owned<CarKey>().size();
        Kill(guard->Self(), Fraction::Friend);
        EXPECT_EQ(Owned<CarKey>().size(), keys + carrier);
    }
    // A key on the ground does not open the car. He has to pick it up.
    Seconds(0.5f);
    EXPECT_TRUE(car.block && !car.doors[0].exit->IsActive());

    ASSERT_EQ(Owned<CarKey>().size(), 1u);
    PutPlayerAt(Owned<CarKey>().front()->Self().WorldPose());
    Seconds(0.2f);
    EXPECT_TRUE(!car.block && car.doors[0].exit->IsActive());
    EXPECT_TRUE(Owned<CarKey>().empty());
}

TEST_F(VehicleMission, TheGarageOpensOnlyWhileHeDrivesTheStolenCar) {
    Begin(Type::CarTheftOnPoint);
    const Object& barrier = *Director().missions_CarTheft.front().cartheft_boxGate;
    const Pose forecourt = Places().theftGarage.door.pose * At(kForward * -5.0f);
    Object& stolen = Owned<CarSafe>().front()->Self();
    Object& other = Park(forecourt.position);
    Board(other);
    Put(other, forecourt);
    EXPECT_TRUE(barrier.IsActive());
    // Takes the wrong car off the forecourt, where the stolen one is put next.
    Put(other, Places().ownCar * At(kRight * 6.0f));

    Board(stolen);
    Put(stolen, forecourt);
    EXPECT_FALSE(barrier.IsActive());
    // The stolen car stays where it is and only its driver leaves, which must be enough to close
    // the gate.
    Player().Self().Need<DriveVehicle>().FastOut();
    Seconds(0.2f);
    EXPECT_TRUE(barrier.IsActive());
    Board(stolen);
    Seconds(0.2f);
    EXPECT_FALSE(barrier.IsActive());
}

TEST_F(VehicleMission, WreckingTheQuarryFailsTheTheftEvenFromAnotherCar) {
    Begin(Type::CarTheftUnderway);
    // Kept as a Ref, so that the wreck's removal can be seen at the end.
    const Ref<AIVehicle> quarry = Owned<CarSafe>().front()->Self().Need<AIVehicle>();
    EXPECT_GT(Distance(quarry->Self().Position(), PlayerPosition()), 180.0f);
    Board(Owned<AIVehicle>().back()->Self());
    quarry->HitVehicle(quarry->health, nullptr, Fraction::Friend);
    EXPECT_TRUE(Fails());
    EXPECT_FALSE(quarry);
}

TEST_F(VehicleMission, OnlyATruckThatFacesTheRightWayHitchesAndLosingTheTrailerFails) {
    Begin(Type::Trailer);
    Object& truck = Owned<AIVehicle>().front()->Self();
    Board(truck);
    // The right place but turned round by 180 degrees, so nothing may hitch.
    Put(truck, Places().trailerPickup * At(kZero, 180.0f));
    EXPECT_FALSE(truck.Find(StopPlaceTrailer::kTrailerName));
    // Takes the truck away first, so that it comes to the pickup anew and this time the right way
    // round.
    Put(truck, Places().truck);
    Put(truck, Places().trailerPickup);
    ASSERT_TRUE(truck.Find(StopPlaceTrailer::kTrailerName));
    Seconds(1.0f);
    EXPECT_EQ(Message(), "Deliver the trailer to point");

    truck.Find(StopPlaceTrailer::kTrailerName)->Destroy();
    EXPECT_TRUE(Fails());
}

TEST_F(VehicleMission, ATrailerLeftHitchedHarmsNobodyLater) {
    Begin(Type::Trailer);
    const Ref<Object> trailer = Hitch().Find(StopPlaceTrailer::kTrailerName);
    ASSERT_TRUE(trailer);
    // Ends the mission with the trailer still on the hook. The trailer must go too, or its later
    // loss could fail the next mission.
    Progress().RefuseMission();
    ASSERT_TRUE(RunUntil([] { return !Progress().IsEndingPlay(); }, 5.0f));
    EXPECT_FALSE(trailer);
    Director().StartMission(Type::HeliPoints, 0);
    // Watches the next mission for 6 seconds.
    EXPECT_FALSE(Fails(3.0f));
    EXPECT_FALSE(IsMissionDecided());
}

TEST_F(VehicleMission, ATankBeyondItsSightHoldsFireUntilItIsHit) {
    Begin(Type::Tanks);
    auto& own = Vehicle().Need<Tank>();
    // mHealth is what the tank has left and health its full measure, so equal values mean that it
    // was not hit.
    Seconds(10.0f);
    EXPECT_EQ(own.mHealth, own.health);

    AITank& enemy = *Owned<AITank>().front();
    // With its sight cut to 5 and a place 30 units behind the player's start, the enemy cannot see
    // him.
    enemy.visionRadius = 5.0f;
    Put(enemy.Self(), Places().tankField.player * At(kForward * -30.0f));
    Seconds(10.0f);
    EXPECT_EQ(own.mHealth, own.health);
    // A single point of damage is enough to make it fire back.
    enemy.Self().Need<Tank>().HitVehicle(1.0f);
    Seconds(20.0f);
    EXPECT_LT(own.mHealth, own.health);
}

TEST_F(VehicleMission, TheArenaPaysForCarsAndForFightersThatThePlayerKilled) {
    Begin(Type::Carmageddon);
    const float began = Director().timer;
    for (int i = 0; i < 2; ++i) {
        ArenaCar& car = *Owned<ArenaCar>().at(i);
        car.ArenaSpawn();
        // The second call must not score the same car again.
        car.ArenaSpawn();
    }
    const std::vector<ArenaPeople*> fighters = Owned<ArenaPeople>();
    // Five die by the player's side and the sixth by the enemy's, which must not count.
    for (int i = 0; i < 6; ++i) Kill(fighters.at(i)->Self(), i < 5 ? Fraction::Friend : Fraction::Enemy);
    // Two cars at 15 and five fighters at 1 make 35.
    EXPECT_EQ(Director().counter, 35);
    EXPECT_FLOAT_EQ(Director().timer, began + 15.0f);

    Director().timer = 0.0f;
    Autopilot pilot;
    ASSERT_TRUE(AwaitFreedom(pilot));
    // 35 points at 30 each.
    EXPECT_EQ(Progress().money, 1050);
    EXPECT_TRUE(FindAllByType<ArenaPeople>().empty());
}

TEST_F(VehicleMission, FallenFightersAreReplacedForAsLongAsThePoolHasAny) {
    Begin(Type::Carmageddon);
    // Rivals are switched off so that they cannot run fighters down and spoil the count.
    for (ArenaCar* rival : Owned<ArenaCar>()) rival->Self().SetActive(false);
    const int wanted = Director().missions_Carmageddon.front().maxPeople;
    const auto standing = [] {
        return std::ranges::count_if(FindAllByType<ArenaPeople>(), [](const ArenaPeople* fighter) {
            return fighter->IsLive() && !fighter->Self().Need<StatesManager>().states.isDead;
        });
    };
    // A body lies for as long as it is seen.
    Put(Vehicle(), Places().arena.exit.pose * At(kForward * 14.0f, 180.0f));
    Seconds(1.0f);
    for (ArenaPeople* fighter : Owned<ArenaPeople>()) Kill(fighter->Self(), Fraction::Enemy);
    EXPECT_EQ(standing(), 0);
    // The dead must be replaced up to the wanted number, and the count has to match it exactly.
    EXPECT_TRUE(RunUntil([&] { return standing() == wanted; }, 2.0f)) << standing();

    // Three calls in a row may add one fighter above the wanted number, not three.
    for (int i = 0; i < 3; ++i) Director().GivePeopleToArena();
    Seconds(1.0f);
    EXPECT_EQ(standing(), wanted + 1);
}

TEST_F(VehicleMission, FightersWaitingInThePoolGoWithTheArena) {
    Begin(Type::Carmageddon);
    // Search::All also finds inactive fighters, whereas Owned lists active ones, so a larger
    // number here means that some are waiting.
    const auto fighters = [] { return FindAllByType<ArenaPeople>(Search::All).size(); };
    ASSERT_GT(fighters(), Owned<ArenaPeople>().size()) << "none is waiting in the pool";
    Director().StopMission();
    Director().MisObjsClear();
    Seconds(0.2f);
    EXPECT_EQ(fighters(), 0u);
}

TEST_F(VehicleMission, TwoBlowsOfThePloughWreckARival) {
    Begin(Type::Carmageddon);
    const Ref<AIVehicle> rival = Owned<ArenaCar>().front()->Self().Need<AIVehicle>();
    rival->Abandon();
    // Taken once before the loop, so both blows are struck from the same place, whatever the first
    // did to the cars.
    const Pose start = Vehicle().WorldPose() * At(kZero, 90.0f);
    for (int blow = 0; blow < 2; ++blow) {
        // The first blow alone must not wreck him.
        ASSERT_TRUE(rival);
        Put(Vehicle(), start);
        Put(rival->Self(), start * At(kForward * 6.0f));
        // Comes after Put, which sets the speed to zero. At 12 units a second the gap of 6 is
        // closed in about half a second.
        Vehicle().Need<Body>().SetVelocity(start.Forward() * 12.0f);
        Seconds(1.0f);
    }
    EXPECT_FALSE(rival);
}

TEST_F(VehicleMission, AnArenaCarOnItsRoofIsPutBackOnItsWheels) {
    Begin(Type::Carmageddon);
    // Rolled over by half a turn and lifted by 2 units, so that it drops onto its roof.
    Put(Vehicle(), {Vehicle().Position() + kUp * 2.0f, Quat::Euler(0.0f, 0.0f, 180.0f)});
    Seconds(4.0f);
    // An upward part of 0.95 means within about 18 degrees of upright.
    EXPECT_GT(Vehicle().Up().y, 0.95f);
}

TEST_F(VehicleMission, ARepairKitMendsHisCarAndTheArenasGatewayLosesIt) {
    Begin(Type::Carmageddon);
    // Runs the timer out, so that a kit appears within the next frames.
    Director().tKit = 0.0f;
    Frames(3);
    const Ref<CarHeal> kit = Owned<CarHeal>().at(0);
    auto& car = Vehicle().Need<AIVehicle>();
    car.mHealth = 100.0f;
    Put(Vehicle(), kit->Self().WorldPose());
    EXPECT_FALSE(kit);
    // The kit is used up on touch and has added more than 150.
    EXPECT_GT(car.mHealth, 250.0f);

    Put(Owned<ArenaCar>().front()->Self(), Places().arena.exit.pose);
    // A rival in the gateway scores for the player and the mission goes on. The player's own car
    // there loses it.
    EXPECT_GE(Director().counter, 15);
    EXPECT_FALSE(IsMissionDecided());
    Put(Vehicle(), Places().arena.exit.pose);
    EXPECT_TRUE(Fails());
}

}  // namespace
}  // namespace Corvid
