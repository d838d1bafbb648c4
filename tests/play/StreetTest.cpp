/*
 * Plays street scenes in the running game the way a player would, on foot through `pilot` and at
 * the wheel through `chauffeur`. A test starts a game with its own profile, takes its positions
 * from `places`, acts, and then reads the outcome from the game's own state: stars, money, who
 * sits in which vehicle. Preparatory steps are asserted, so a failed walk or tap ends the test
 * before later checks can mislead. Waits are bounded in time, since traffic and people move on
 * their own.
 */
#include <ranges>

#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "platform/scene/Find.h"
#include "population/partner/PartnerManager.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "support/PlayTest.h"

namespace Corvid {
namespace {

class InTheStreet : public PlayTest {
protected:
    static int Stars() { return PoliceManager::inst->stars; }

    /// Alive and on his feet.
    static StatesManager* Nearest(bool officer) {
        // Stays null when nobody qualifies, which lets callers use the result as a condition.
        StatesManager* nearest = nullptr;
        float best = kInfinity;
        for (const AIManager* person : FindAllByType<AIManager>()) {
            // An officer counts once he is shooting, a civilian only while he still walks, so
            // people already running away are passed over.
            const bool wanted =
                officer ? person->aiState == AIStates::shoot && person->policeAI : person->aiState == AIStates::walk;
            // Squared distances are enough here, because they are only compared with one another.
            const float distance = SquaredDistanceToPlayer(person->Self().Position());
            if (!wanted || person->dead || person->states->states.inWater || distance > best) continue;
            nearest = person->states.Get();
            best = distance;
        }
        return nearest;
    }

    const Content::City::Places& places = Content::City::Places::Get();
    Chauffeur chauffeur{pilot};
};

TEST_F(InTheStreet, ClimbsToFourStarsAndShakesThemOff) {
    StartGame({.health = 3000, .weapons = {WeaponId::kM16}});
    ASSERT_TRUE(pilot.Equip(WeaponId::kM16));
    // A single attempt may find nobody or fail to bring him down, so up to 30 are made and the
    // assertion after the loop decides.
    for (int attempt = 0; attempt < 30 && Stars() < 4; ++attempt) {
        // Looked up afresh at each call: with no stars the nearest walker will do, and from the
        // first star on it must be an officer, because killing more civilians does not raise the
        // count.
        const auto victim = [] { return Nearest(Stars() > 0); };
        if (pilot.Until(victim, 20)) pilot.ShootDown(*victim(), 15);
    }
    ASSERT_EQ(Stars(), 4);

    ASSERT_TRUE(chauffeur.GetIn(VehicleAt(places.taxi)));
    chauffeur.until = [] { return Stars() == 0; };
    // Straight ahead at first: there is no time to turn round under fire.
    chauffeur.DriveThrough({places.taxi.ToOuter({-2.5f, 0, 150})});
    // The drives' results are ignored; the test is judged by the stars left and by whether he
    // survived.
    for (const Pose& place : places.taxiPlaces | std::views::reverse) chauffeur.DriveThrough({place.position});
    EXPECT_EQ(Stars(), 0);
    EXPECT_FALSE(Player().states.isDead);
}

TEST_F(InTheStreet, StepsInFrontOfACarAndPullsItsDriverOut) {
    StartGame({.health = 1000});
    // The offset is applied in the place's own frame, so this is 2.6 to the left of the first taxi
    // place whichever way it faces.
    const Pose lane = places.taxiPlaces.front() * At({-2.6f, 0, 0});
    ASSERT_TRUE(pilot.WalkTo(lane.position));
    AIVehicle* stopped = nullptr;
    ASSERT_TRUE(pilot.Until([&] { return stopped != nullptr; }, 180,
                            [&] {
                                pilot.DismissPanels();
                                for (AIVehicle* car : FindAllByType<AIVehicle>()) {
                                    const bool near = SquaredDistanceToPlayer(car->Self().Position()) < Square(9.0f);
                                    // Only a slow car still under AI control will do. With several
                                    // in reach, the last one found is kept.
                                    if (near && car->vehicleStatus == VehicleStatus::AI && car->vehicleSpeed < 1)
                                        stopped = car;
                                }
                            }));
    // Fetched before the player gets in, because afterwards the driver is no longer among the
    // car's occupants.
    const auto& owner = OccupantsOf(stopped->Self()).at(0)->Need<AIManager>();

    ASSERT_TRUE(chauffeur.GetIn(stopped->Self()));
    EXPECT_TRUE(pilot.Until([&] { return owner.fear; }, 5));
    EXPECT_FALSE(owner.Self().IsWithin(stopped->Self()));
    EXPECT_TRUE(chauffeur.ParkAt(places.taxiPlaces.at(3)));
}

TEST_F(InTheStreet, HiresThePartnerAndDrivesOffWithHim) {
    StartGame({.money = 3500, .emptyStreets = true});
    ASSERT_TRUE(pilot.WalkTo(places.partner.position, {.until = [] { return Thumbs::Reachable("Hire"); }}));
    ASSERT_TRUE(pilot.Tap("Hire"));
    const Object& partner = PartnerManager::inst->partner->Self();
    Object& taxi = VehicleAt(places.taxi);
    ASSERT_TRUE(chauffeur.GetIn(taxi));
    // Hiring costs 3000, so 3500 leaves 500.
    EXPECT_EQ(Progress().money, 500);
    ASSERT_TRUE(chauffeur.ParkAt(places.taxiPlaces.at(1)));
    EXPECT_TRUE(partner.IsWithin(taxi));

    ASSERT_TRUE(chauffeur.GetOut());
    ASSERT_TRUE(pilot.WalkTo(places.playerStart.position));
    EXPECT_TRUE(pilot.Until([&] { return SquaredDistanceToPlayer(partner.Position()) < Square(5.0f); }, 20));
}

}  // namespace
}  // namespace Corvid
