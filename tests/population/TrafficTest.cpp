/*
 * Checks single rules of the traffic on a street that starts empty. OneCar lets the game's own
 * spawner deliver a single vehicle with its driver and then stops it, so that the hub's counts and
 * the pool sizes can be compared exactly; other tests take a car from the pool by hand, which
 * raises no count. Events are then forced by setting fields, placing objects or striking a car,
 * and frames are run until the effect shows.
 */
#include "autopilot/vehicles/HeldKeys.h"
#include "content/city/plan/Shore.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "population/PopulationTest.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

class TrafficTest : public PopulationTest {
protected:
    enum class Kind { Car, Bike };

    /// The first of its kind that comes, after which nobody else does.
    AIVehicle& OneCar(Kind kind = Kind::Car) {
        StartOnEmptyStreet();
        // Strips the pool of the other kind, so whatever is spawned or taken from it later in the
        // test is of the wanted kind.
        for (Object* spare : Pools().Self().Children()) {
            if (spare->Get<AIVehicle>() && (spare->Get<BikeComponents>() != nullptr) != (kind == Kind::Bike))
                spare->Destroy();
        }
        CreateAI::inst->SetEnabled(true);
        // Only vehicles are made, and the spawner stops at the first, so one vehicle and its
        // driver make up the whole count.
        CreateAI::inst->createHumans = false;
        RunUntil([] { return Hub().currentVehicles == 1; }, 10);
        CreateAI::inst->SetEnabled(false);
        const auto cars = FindAllByType<AIVehicle>();
        return **std::ranges::find(cars, VehicleStatus::AI, &AIVehicle::vehicleStatus);
    }
};

TEST_F(TrafficTest, AShotCarFleesSmokesAndExplodesWithItsDriver) {
    AIVehicle& car = OneCar();
    auto& driver = OccupantsOf(car.Self()).at(0)->Need<AIManager>();
    driver.aiAgressive = AIAgressive::passive;
    const float calm = car.maxSpeed;
    car.HitVehicle(car.health * 0.7f, &Player(), Fraction::Friend);
    Seconds(0.5f);
    EXPECT_GT(car.maxSpeed, calm);
    EXPECT_TRUE(car.smoke);

    // Both blows land before a frame runs. The count of 0 and the single star below show that the
    // end of the car is handled once, not once per blow.
    for (int hit = 0; hit < 2; ++hit) car.HitVehicle(car.health, &Player(), Fraction::Friend);
    Frames(2);
    EXPECT_TRUE(driver.states->states.isDead);
    EXPECT_FALSE(car.Self().IsActive());
    EXPECT_EQ(Hub().currentVehicles, 0);
    EXPECT_EQ(Police().stars, 1);
}

TEST_F(TrafficTest, AReturnLowersOnlyTheCountThatItsSpawnRaised) {
    AIVehicle& car = OneCar();
    const int cars = Pools().CountInPool(PoolObjs::vehicles);
    const int people = Pools().CountInPool(PoolObjs::humans);
    // The citizen was placed by hand, so his return leaves the 1 that stands for the driver.
    Citizen(Ahead(5, 7), AIAgressive::passive).dgo->Pooling();
    EXPECT_EQ(Hub().currentHumans, 1);

    for (int twice = 0; twice < 2; ++twice) car.Self().Need<DestroyGameObject>().Pooling();
    EXPECT_EQ(Hub().currentVehicles, 0);
    EXPECT_EQ(Hub().currentHumans, 0);
    EXPECT_EQ(Pools().CountInPool(PoolObjs::vehicles), cars + 1);
    // The number was read before the citizen was taken, so his leaving and return cancel out; the
    // 1 more is the driver, who goes back with his car.
    EXPECT_EQ(Pools().CountInPool(PoolObjs::humans), people + 1);
}

TEST_F(TrafficTest, ACopyDestroyedInItsPoolLeavesTheList) {
    StartOnEmptyStreet();
    AIManager& person = Citizen(Ahead(5, 7), AIAgressive::passive);
    person.dgo->Pooling();
    const int people = Pools().CountInPool(PoolObjs::humans);
    person.Self().Destroy();
    Frames(1);
    EXPECT_EQ(Pools().CountInPool(PoolObjs::humans), people - 1);
}

TEST_F(TrafficTest, ACarOrBikeStopsForThePlayerAndCanBeTaken) {
    for (const Kind kind : {Kind::Car, Kind::Bike}) {
        SCOPED_TRACE(kind == Kind::Car ? "car" : "bike");
        AIVehicle& car = OneCar(kind);
        auto& driver = OccupantsOf(car.Self()).at(0)->Need<AIManager>();
        driver.aiAgressive = AIAgressive::passive;
        // Switched off so that the component does not send the car back to its pool during the
        // long waits.
        car.Self().Need<DestroyGameObject>().SetEnabled(false);
        // Near full speed makes the stop a real one, and near straight steering matters because
        // the player is put 18 m along the car's heading, which in a bend would be beside its way.
        ASSERT_TRUE(
            RunUntil([&] { return car.vehicleSpeed > car.maxSpeed * 0.85f && std::abs(car.AISteer) < 0.02f; }, 60));
        PutPlayerAt(At(car.Self().Position() + car.Self().Forward() * 18.0f));
        ASSERT_TRUE(RunUntil([&] { return car.vehicleSpeed < 1.0f; }, 5));
        EXPECT_EQ(Player().curHealth, Player().maxHealth);

        PutPlayerAt(car.Self().Find(Tag::kLeftHandle)->WorldPose());
        Hub().GetInOut(GameManager::EnterCar);
        EXPECT_TRUE(RunUntil([&] { return car.vehicleStatus == VehicleStatus::Player; }, 10));
        EXPECT_TRUE(RunUntil([&] { return driver.aiState == AIStates::run; }, 5));
    }
}

TEST_F(TrafficTest, ACarBlockedStraightAheadHonksWaitsAndBacksOff) {
    AIVehicle& car = OneCar();
    OccupantsOf(car.Self()).at(0)->Need<AIManager>().aiAgressive = AIAgressive::passive;
    car.Self().Need<DestroyGameObject>().SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return car.vehicleSpeed > car.maxSpeed * 0.5f; }, 30));
    car.stop = true;
    ASSERT_TRUE(RunUntil([&] { return car.vehicleSpeed < 0.5f; }, 10));

    // A parked car in its lane a metre and a half ahead, where only the front ray meets it.
    Object& eye = *car.raycastPoint;
    Object& parked = *Pools().TakeFromPool(PoolObjs::vehicles, eye.Position());
    parked.Need<DestroyGameObject>().SetEnabled(false);
    // The ray point sits at the nose, so its local z is half the car's length. With 2 m, the
    // parked car's centre goes 3.5 m ahead of the eye and its tail stays 1.5 m away.
    const float halfLength = parked.Need<AIVehicle>().raycastPoint->LocalPosition().z;
    parked.Place((eye.Position() + eye.Forward() * (1.5f + halfLength)).WithY(car.Self().Position().y),
                 car.Self().Rotation());
    // Released only now, so the car meets the obstacle from a standstill.
    car.stop = false;
    ASSERT_TRUE(RunUntil([&] { return car.horn->IsPlaying(); }, 1));

    const Vec3 start = car.Self().Position();
    // Movement along the car's own heading since the horn, negative when backwards: -1.2 m counts
    // as backed off.
    const auto backed = [&] { return Dot(car.Self().Position() - start, car.Self().Forward()) < -1.0f; };
    // Ends 0.1 s short of those 8 s. Together with the next wait, it demands that the car backs
    // off between 7.9 and 15.9 s after the horn.
    EXPECT_FALSE(RunUntil(backed, 7.9f)) << "it waits at least 5 s and brakes 3 s more first";
    ASSERT_TRUE(RunUntil(backed, 8)) << "a car blocked only straight ahead never backed off";

    parked.SetActive(false);
    const Vec3 backedTo = car.Self().Position();
    EXPECT_TRUE(RunUntil([&] { return Dot(car.Self().Position() - backedTo, car.Self().Forward()) > 3.0f; }, 6))
        << "it drives on once the way is clear";
}

TEST_F(TrafficTest, NoReturnTakesACarFromUnderThePlayer) {
    for (const PoolObjs kind : {PoolObjs::vehicles, PoolObjs::polVeh}) {
        StartOnEmptyStreet();
        Object& car = *Pools().TakeFromPool(kind, Ahead(8));
        Player().Self().Need<DriveVehicle>().FastIn(DriveVehicle::Vehicle::Car, car);
        Frames(2);
        // Asked for directly while he sits inside: the car must stay, and the counts, which it
        // never raised, must stay at 0.
        car.Need<DestroyGameObject>().Pooling();
        EXPECT_TRUE(car.IsActive());
        EXPECT_TRUE(Player().Self().IsWithin(car));
        EXPECT_EQ(Police().curPoliceCars, 0);
        EXPECT_EQ(Hub().currentVehicles, 0);
    }
}

TEST_F(TrafficTest, ABikeSinksOrBlowsUpWithoutCarSeats) {
    AIVehicle& bike = OneCar(Kind::Bike);
    const auto& rider = OccupantsOf(bike.Self()).at(0)->Need<AIManager>();
    const float water = Hub().waterLevel;
    // Depth decides what happens: 1 m under the surface the rider must be off, and 6 m under the
    // bike itself must be gone.
    bike.inWater = true;
    bike.Self().Place(bike.Self().Position().WithY(water - 1.0f), bike.Self().Rotation());
    Frames(2);
    EXPECT_FALSE(rider.Self().IsWithin(bike.Self()));
    EXPECT_NE(rider.aiState, AIStates::inCar);
    bike.Self().Place(bike.Self().Position().WithY(water - 6.0f), bike.Self().Rotation());
    Frames(2);
    EXPECT_FALSE(bike.Self().IsActive());
    EXPECT_EQ(Hub().currentVehicles, 0);
    EXPECT_EQ(Hub().currentHumans, 1) << "the rider swims on";

    // OneCar left only bikes in the pool, so this is a bike too, this time with nobody on it.
    auto& empty = Pools().TakeFromPool(PoolObjs::vehicles, Ahead(10))->Need<AIVehicle>();
    ASSERT_TRUE(OccupantsOf(empty.Self()).empty());
    empty.Init();
    empty.HitVehicle(empty.health * 2.0f, &Player(), Fraction::Friend);
    Frames(2);
    EXPECT_FALSE(empty.Self().IsActive());
    EXPECT_EQ(Hub().currentVehicles, 0);
}

// The beach beside the pier shelves gently, so a car driven off it at speed runs on under the water before it stops.
TEST_F(TrafficTest, ACarDrivenIntoTheShallowsAtSpeedComesToRestOnTheSeaBed) {
    using namespace Content::City;
    StartOnEmptyStreet();
    // Where a player drove down the sand west of the pier and into the sea.
    constexpr Vec2 kBeach{25.5f, -500.0f};
    const ShoreCut& beach =
        std::ranges::min(ShoreCuts(), {}, [&](const ShoreCut& cut) { return Distance(Plan(cut.top), kBeach); });
    ASSERT_GT(beach.sand, 0.99f);
    const Vec3 start = beach.At(2.0f) + kUp;
    Object& car = *Pools().TakeFromPool(PoolObjs::vehicles, start);
    car.Place(start, Quat::Look(Lift(beach.seawards, 0.0f)));
    car.Need<AIVehicle>().Init();
    Player().Self().Need<DriveVehicle>().FastIn(DriveVehicle::Vehicle::Car, car);
    // Lets the car drop onto the sand before it is sent off.
    Seconds(0.5f);

    HeldKeys keys;
    keys.Set("w", true);
    car.Need<Body>().SetVelocity(car.Forward() * 17.0f);  // 60 km/h.
    ASSERT_TRUE(RunUntil([&] { return !Player().Self().IsWithin(car); }, 10)) << "the sea never reached him";
    keys.Set("w", false);
    const float water = Hub().waterLevel;
    Seconds(20);
    ASSERT_TRUE(car.IsActive()) << "it was taken away";
    // Cast from 10 m above the car to 20 m below it and against scenery only, so the bed is found
    // whether the car lies a little above or below its surface.
    const auto bed = Physics::Raycast(car.Position() + kUp * 10.0f, -kUp, 30.0f, MaskOf(Layer::kScenery));
    ASSERT_TRUE(bed);
    EXPECT_LT(car.Need<Body>().Velocity().Length(), 0.1f);
    EXPECT_NEAR(car.Position().y, bed->point.y, 0.5f) << "it is not lying on the sea bed";
    EXPECT_LT(car.Position().y, water) << "it is not under the water";
    EXPECT_FALSE(Player().states.isDead);
}

}  // namespace
}  // namespace Corvid
