/*
 * Checks how people react to violence, die, and return through the pool. Tests place each person
 * beside an emptied street, provoke or kill him directly, let game time run, and read his state.
 * People are pooled objects, so a test hands them back when done, and a reference may later stand
 * for a new life of the same object.
 */
#include "core/pickups/Item.h"
#include "platform/physics/Body.h"
#include "population/PopulationTest.h"

namespace Corvid {
namespace {

using PeopleTest = PopulationTest;

TEST_F(PeopleTest, EachTemperAnswersAShotOrAPunchInItsOwnWay) {
    using enum AIAgressive;
    // A shot makes all but the shooter run, while a punch makes the puncher fight back. The last
    // row sets the range: at 35 the passive one walks on after a shot that would scare him at 10.
    constexpr struct {
        AIAgressive temper;
        bool shot;
        float distance;
        AIStates answer;
    } kCases[] = {
        {passive, true, 10, AIStates::run},  {puncher, true, 10, AIStates::run},   {shooter, true, 10, AIStates::shoot},
        {passive, false, 3, AIStates::run},  {puncher, false, 3, AIStates::fight}, {shooter, false, 3, AIStates::shoot},
        {passive, true, 35, AIStates::walk},
    };
    StartOnEmptyStreet();
    for (const auto& [temper, shot, distance, answer] : kCases) {
        AIManager& person = Citizen(Ahead(distance, 7), temper);
        // Exactly one of the two flags is set, so a case is either a shot or a punch.
        person.Reaction(Player(), nullptr, shot, !shot);
        Seconds(0.5f);
        EXPECT_EQ(person.aiState, answer) << static_cast<int>(temper) << (shot ? " shot " : " punched ") << distance;
        // Handed back so that he cannot disturb the next case.
        person.dgo->Pooling();
    }
}

TEST_F(PeopleTest, ThoseWhoFightBackHurtThePlayer) {
    StartOnEmptyStreet();
    for (const AIAgressive temper : {AIAgressive::puncher, AIAgressive::shooter}) {
        // Read again for each attacker, as the one before has already cost the player health.
        const int before = Player().curHealth;
        AIManager& person = Citizen(Ahead(8, 7), temper);
        person.Reaction(Player(), nullptr, false, true);
        EXPECT_TRUE(RunUntil([&] { return Player().curHealth < before; }, 15)) << static_cast<int>(temper);
        person.dgo->Pooling();
    }
}

TEST_F(PeopleTest, TheDeadDropMoneyAndComeBackFromThePoolWhole) {
    StartOnEmptyStreet();
    AIManager& person = Citizen(Ahead(10, 7), AIAgressive::passive);
    // Killed in the enemy's name, so the player gets the money but no star.
    Kill(person, Fraction::Enemy);
    PutPlayerAt(person.Self().WorldPose());
    Seconds(0.2f);
    EXPECT_GT(Progress().money, 0);
    // The body is now about 12 metres off, 10 ahead and 7 to the side, near enough that it must
    // not be cleared away.
    PutPlayerAt(street);
    Seconds(2);
    EXPECT_TRUE(person.Self().IsActive()) << "he lies in view";
    EXPECT_EQ(Police().stars, 0);

    PutPlayerAt(Island().playerStart);
    ASSERT_TRUE(RunUntil([&] { return !person.Self().IsActive(); }, 3));
    // Draws from the pool until the same object comes out again, since only that one can show
    // traces of its death.
    while (&Citizen(Island().partner.position, AIAgressive::passive) != &person) {
    }
    const Vec3 start = person.Self().Position();
    Seconds(4);
    EXPECT_FALSE(person.states->states.isDead);
    EXPECT_EQ(person.states->curHealth, person.states->maxHealth);
    EXPECT_GT(Distance(person.Self().Position(), start), 1.0f);
}

TEST_F(PeopleTest, OnlyAFastCarRunsSomeoneOver) {
    StartOnEmptyStreet();
    for (const float speed : {3.0f, 14.0f}) {
        AIManager& person = Citizen(Ahead(20, 3), AIAgressive::passive);
        person.InitTaxi();
        person.Self().SetPosition(Ahead(20, 3));
        // The car starts 3.5 metres short of him, pointing along the street at him.
        Object& car = *Pools().TakeFromPool(PoolObjs::vehicles, Ahead(16.5f, 3), street.rotation);
        car.Need<Body>().SetVelocity(car.Forward() * speed);
        Seconds(1);
        // The 5 merely separates the two speeds tried; it does not pin down the game's own limit.
        EXPECT_EQ(person.states->states.isDead, speed > 5.0f);
        person.dgo->Pooling();
        car.Need<DestroyGameObject>().Pooling();
    }
}

}  // namespace
}  // namespace Corvid
