/*
 * Sends the player about the city through the autopilot, which walks, shoots and taps under time
 * limits, and checks where he ends up and what he has. A test starts the game from a profile,
 * moves him to named places and reads the state of player, progress or police. Those on the shore
 * give positions in a venue's own frame, in which the sea lies along +z. One test builds its own
 * engines instead of using the fixture, because it needs two starts over the same saved data.
 */
#include "content/city/Places.h"
#include "content/city/plan/Shore.h"
#include "content/city/plan/Venue.h"
#include "content/people/Characters.h"
#include "content/weapons/Armoury.h"
#include "core/hub/ResourcesManager.h"
#include "core/pickups/ATM.h"
#include "core/pickups/Item.h"
#include "platform/time/Calendar.h"
#include "platform/ui/Text.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "support/Fingers.h"
#include "support/PlayTest.h"
#include "support/TempFolder.h"

namespace Corvid {
namespace {

// An index into Places::pickups, so it has to follow any change in the order of that list.
constexpr int kMarketMoney = 17;  ///< Among the places for pickups.

class OnFoot : public PlayTest {
protected:
    const Content::City::Places& places = Content::City::Places::Get();
};

TEST_F(OnFoot, EveryWeaponBringsAManDown) {
    StartGame({.health = 1000, .weapons = Profile::EveryGun(), .emptyStreets = true});
    const auto catalogue = Share<ResourcesManager>({.all_weapons = Content::AIWeapons()});
    for (const WeaponPtr& weapon : Player().r_manager->all_weapons) {
        SCOPED_TRACE(weapon->id);
        // Each man appears 12 ahead of the start. He is destroyed after his turn and the player
        // walks back, so the next weapon meets the same distance.
        Object& man = Instantiate(Content::PersonTemplate(Content::Role::Citizen, 0, catalogue),
                                  places.playerStart.ToOuter({0, 0, 12}));
        man.Need<AIManager>().InitMission({});
        ASSERT_TRUE(pilot.Equip(weapon->id));
        // The last argument limits how long the shooting may go on, so a weapon that cannot kill
        // fails here and does not hang the test.
        EXPECT_TRUE(pilot.ShootDown(man.Need<StatesManager>(), 10));
        man.Destroy();
        ASSERT_TRUE(pilot.WalkTo(places.playerStart.position));
    }
}

TEST_F(OnFoot, TheOpeningTheGiftAndTheHelpComeOnce) {
    StartGame();
    // The two waits bracket the opening: the button must stay out of reach for 7 seconds and come
    // within the next 2.
    EXPECT_FALSE(pilot.Tap("Take gift", 7)) << "nothing can be touched during the opening";
    ASSERT_TRUE(pilot.Tap("Take gift", 2));
    EXPECT_EQ(Progress().money, 500);
    ASSERT_TRUE(pilot.Until([] { return Hub().helpPanel->IsActive(); }, 3));
    pilot.Wait(1);
    ASSERT_TRUE(pilot.Tap("Got it"));
    EXPECT_FALSE(Hub().helpPanel->IsActive());

    StartGame();
    // Reaching a place 5 ahead within 2 seconds shows that the second start has no opening to hold
    // him.
    EXPECT_TRUE(pilot.WalkTo(places.playerStart.ToOuter({0, 0, 5}), {.seconds = 2}));
    // On the first start gift and help had both come by about 12 seconds, so any that came again
    // would be up by now.
    pilot.Wait(12);
    EXPECT_FALSE(pilot.DismissPanels());
}

TEST_F(OnFoot, EveryPickupAndSavePointCanBeWalkedTo) {
    StartGame({.health = 100000, .emptyStreets = true});
    // A copy, because the list is used up as he goes.
    std::vector<Pose> left = places.pickups;
    left.insert(left.end(), places.savePoints.begin(), places.savePoints.end());
    while (!left.empty()) {
        // He goes to the nearest remaining place each time, measured from where he now stands.
        const auto next =
            std::ranges::min_element(left, {}, [](const Pose& p) { return Distance(p.position, PlayerPosition()); });
        EXPECT_TRUE(pilot.WalkTo(next->position, {.within = 0.8f, .seconds = 240, .sprint = true}))
            << next->position << " from " << PlayerPosition();
        // The place is struck off even if he did not reach it, so the loop ends and the others are
        // still tried.
        left.erase(next);
    }
    // Taking a one-time item removes it, so none may be left once every pickup has been visited.
    // The RPG must have come from one of them, since the profile names no weapon.
    EXPECT_TRUE(std::ranges::none_of(FindAllByType<Item>(), &Item::onlyOneTake));
    EXPECT_TRUE(pilot.Equip(WeaponId::kRpg));
}

TEST_F(OnFoot, SwimsOutFromTheBeachAndWalksBackUp) {
    StartGame({.savePoint = 3, .emptyStreets = true});
    const Vec3 sand = Content::City::OnShore({100, -500}, 1.5f);
    ASSERT_TRUE(pilot.WalkTo(sand));
    // The sea lies towards -z here, so this point is 70 out from the sand. The straight walk takes
    // him into the water and not along a route round it.
    ASSERT_TRUE(pilot.WalkTo(sand - kForward * 70, {.seconds = 30, .straight = true}));
    EXPECT_TRUE(Player().states.isSwiming);
    ASSERT_TRUE(pilot.WalkTo(sand, {.seconds = 30, .straight = true}));
    EXPECT_EQ(Player().curState, CharState::normal);

    // One second lets him come to rest before the position is noted.
    pilot.Wait(1);
    const Vec3 rest = PlayerPosition();
    pilot.Wait(10);
    EXPECT_LT(Distance(PlayerPosition(), rest), 0.05f) << "he slides down the slope";
}

TEST_F(OnFoot, FromTheMarinaQuayHeWalksOntoAJettyButNotOffTheEdge) {
    using Content::City::SpotIn, Content::City::Venue;
    StartGame({.savePoint = 3, .emptyStreets = true});
    // Across the front of the quay, past the middle jetty and between the others; the sea lies along +z.
    for (const float x : {-39.0f, -13.0f, 0.0f, 13.0f}) {
        SCOPED_TRACE(x);
        PutPlayerAt(SpotIn(Venue::Marina, {x, 0, 6}));
        const Vec3 beyond = SpotIn(Venue::Marina, {x, 0, 16}).position;
        const bool reached = pilot.WalkTo(beyond, {.within = 1.5f, .seconds = 6, .straight = true});
        EXPECT_FALSE(Player().states.inWater);
        // Only x = 0 leads onto a jetty. At the others he must stop short of the target and still
        // be dry, so failing to arrive is the right result there.
        EXPECT_EQ(reached, x == 0.0f);
    }
}

TEST_F(OnFoot, RunningDownTheCoastRoadHeMeetsTheDocksRailingsAndNotTheSea) {
    using Content::City::SpotIn, Content::City::Venue;
    StartGame({.savePoint = 3, .emptyStreets = true});
    // Along the back of the pavement from the north to where the docks' left side meets it, and on aslant over the
    // water beside the quay: the railings lead him round the corner onto the quay.
    PutPlayerAt(SpotIn(Venue::Docks, {-178, 0, -0.5f}, 72));
    // The target lies about 57 along and 18 towards the water, and the straight course ignores the
    // railings. Only their push along the way brings him to the quay.
    EXPECT_TRUE(pilot.WalkTo(SpotIn(Venue::Docks, {-121, 0, 18}).position,
                             {.within = 1.5f, .seconds = 20, .sprint = true, .straight = true}));
    EXPECT_FALSE(Player().states.inWater) << PlayerPosition();
    // From the quay onto the top of the slipway beside it, and on towards the road, whose railing holds him.
    ASSERT_TRUE(pilot.WalkTo(SpotIn(Venue::Docks, {-135, 0, 3}).position, {.within = 0.5f, .seconds = 20}));
    ASSERT_TRUE(
        pilot.WalkTo(SpotIn(Venue::Docks, {-141.7f, 0, 3}).position, {.within = 0.5f, .seconds = 6, .straight = true}));
    // He aims 5 towards the road from z = 3, and to count as arrived he would have to pass z = -1.
    EXPECT_FALSE(pilot.WalkTo(SpotIn(Venue::Docks, {-141.7f, 0, -2}).position,
                              {.within = 1.0f, .seconds = 6, .straight = true}));
    EXPECT_FALSE(Player().states.inWater) << PlayerPosition();
}

TEST_F(OnFoot, FromTheTopOfASlipwayHeMeetsARailingAndNotTheSeaBesideIt) {
    using Content::City::SpotIn, Content::City::Venue;
    StartGame({.savePoint = 3, .emptyStreets = true});
    // Across the landing at the top of each slipway, and across the top of its ramp, away from the quay, towards the
    // water that lies between the slipway and the coast road's wall, some 4 m below the landing.
    const struct {
        Venue venue;
        float slipway, water;
    } kSlipways[] = {{Venue::Docks, -141.7f, -150.0f}, {Venue::Docks, 141.7f, 150.0f}, {Venue::Marina, 46.7f, 54.0f}};
    for (const auto& [venue, slipway, water] : kSlipways) {
        SCOPED_TRACE(slipway);
        // The three distances down the slipway cover the landing and the start of the ramp.
        for (const float along : {1.5f, 3.4f, 6.0f}) {
            SCOPED_TRACE(along);
            PutPlayerAt(SpotIn(venue, {slipway, 0, along}));
            pilot.Wait(0.5f);
            // Checked before the walk, so that a bad starting place is not taken for a gap in the
            // railing.
            ASSERT_FALSE(Player().states.inWater);
            // The target is 7 to 8 units to the side, out over the water. Arriving there would
            // mean that he got through.
            EXPECT_FALSE(pilot.WalkTo(SpotIn(venue, {water, 0, along}).position,
                                      {.within = 1.0f, .seconds = 5, .straight = true}));
            EXPECT_FALSE(Player().states.inWater) << PlayerPosition();
        }
    }
}

TEST_F(OnFoot, ASwimmerBesideTheDocksComesUpASlipwayOntoTheQuay) {
    using Content::City::SpotIn, Content::City::Venue;
    StartGame({.savePoint = 3, .emptyStreets = true});
    // In the sea off each side of the docks, between the quay and the coast road's wall. A slipway runs down along +z
    // just outside each side, from a landing beside the quay.
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side);
        const float slipway = side * 141.7f;
        PutPlayerAt(At(SpotIn(Venue::Docks, {side * 160, 0, 16}).position.WithY(Hub().waterLevel)));
        ASSERT_TRUE(pilot.Until([] { return Player().states.isSwiming; }, 2));
        // He heads for the lower part of the slipway, goes up it to the landing and then sideways
        // onto the quay. For side = -1 the x values are -141.7, -141.7 and -130.
        for (const Vec3 way : {Vec3{slipway, 0, 24}, Vec3{slipway, 0, 1.5f}, Vec3{side * 130, 0, 1.5f}}) {
            EXPECT_TRUE(
                pilot.WalkTo(SpotIn(Venue::Docks, way).position, {.within = 1.0f, .seconds = 20, .straight = true}))
                << PlayerPosition();
        }
        EXPECT_EQ(Player().curState, CharState::normal);
        EXPECT_FALSE(Player().states.inWater);
        // The height check tells standing on the quay from standing somewhere lower down that is
        // merely dry.
        EXPECT_GT(PlayerPosition().y, Content::City::kGroundLevel - 0.2f);
    }
}

TEST_F(OnFoot, DiesByHisOwnRocketsAndComesBackAtHisSavePoint) {
    StartGame({.money = 1000, .weapons = {WeaponId::kRpg}, .rounds = 9, .emptyStreets = true});
    // The walk ends as soon as save point 0 is recorded, since that is where he must come back.
    ASSERT_TRUE(pilot.WalkTo(places.savePoints[0].position, {.until = [] { return Progress().saveID == 0; }}));
    pilot.Wait(2);
    ASSERT_TRUE(pilot.WalkTo(places.playerStart.ToOuter({0, 0, 10})));
    ASSERT_TRUE(pilot.Equip(WeaponId::kRpg));
    // Worked out once, so the target stays 2.5 ahead of where he stood even if the blasts move
    // him.
    const Vec3 ground = Player().Self().ToWorld({0, 0, 2.5f});
    ASSERT_TRUE(pilot.ShootAt([&] { return ground; }, [] { return Player().states.isDead; }));
    EXPECT_EQ(Progress().massiveText->GetInChildren<Text>()->text, "Wasted");

    ASSERT_TRUE(pilot.Until([] { return !Player().states.isDead; }, 4));
    EXPECT_LT(Distance(PlayerPosition(), places.savePoints[0].position), 3);
    EXPECT_EQ(Player().curHealth, 100);
    // Dying costs 150 of the 1000.
    EXPECT_EQ(Progress().money, 850);
    EXPECT_TRUE(pilot.WalkTo(places.playerStart.position, {.seconds = 4}));
}

TEST(TheNextStart, FindsTheSaveThePickupsAndTheBrokenCashMachine) {
    // Declared before the engines and so destroyed after them: both use this folder, which is how
    // the second finds what the first saved.
    const TempFolder folder;
    const EngineSettings settings{.dataDir = folder.Path(), .calendar = [] { return Calendar::TicksAt({2026, 5, 4}); }};
    const auto& places = Content::City::Places::Get();
    const Pose& machine = places.cashMachines[0];
    // The machine is looked up on each call, so the same check serves the objects of either
    // engine.
    const auto isBroken = [] { return TheOnly<ATM>()->brokenATM->IsActive(); };
    const auto countOneTime = [] { return std::ranges::count_if(FindAllByType<Item>(), &Item::onlyOneTake); };
    std::ptrdiff_t oneTime = 0;
    int rounds = 0;
    {
        // The block ends this engine before the next is built. The autopilot is declared after it
        // and so goes first.
        Engine engine(settings);
        Autopilot pilot;
        StartGame({.health = 1000, .weapons = {WeaponId::kAk47}, .emptyStreets = true});
        oneTime = countOneTime();
        ASSERT_TRUE(pilot.WalkTo(machine.ToOuter({0, 0, 0.7f})));
        EXPECT_EQ(PlayerManager::inst->money, 300);
        ASSERT_TRUE(pilot.WalkTo(machine.ToOuter({0, 0, 6})));
        ASSERT_TRUE(pilot.Equip(WeaponId::kAk47));
        ASSERT_TRUE(pilot.ShootAt([&] { return machine.position + kUp; }, isBroken));
        EXPECT_EQ(PoliceManager::inst->stars, 1);
        // The two drops bring 500, from 300 to 800.
        for (const auto& drop : {TheOnly<ATM>()->pos_1, TheOnly<ATM>()->pos_2})
            ASSERT_TRUE(pilot.WalkTo(drop->Position()));
        EXPECT_EQ(PlayerManager::inst->money, 800);

        // A one-time pickup worth 400, taken before the save: it accounts for the 1200 and for the
        // one item fewer after the restart.
        ASSERT_TRUE(pilot.WalkTo(places.pickups.at(kMarketMoney).position, {.sprint = true}));
        ASSERT_TRUE(pilot.WalkTo(places.savePoints[2].ToOuter({0, 0, 3}), {.sprint = true}));
        // He waits 3 in front of the save point until the star is gone, and only then steps onto
        // it.
        ASSERT_TRUE(pilot.Until([] { return PoliceManager::inst->stars == 0; }, 60));
        ASSERT_TRUE(pilot.WalkTo(places.savePoints[2].position));
        // Noted last, after all the shooting, so it is the number that the save should hold.
        rounds = PlayerStates().curWeapon->Rounds();
    }
    Engine engine(settings);
    StartGame();
    EXPECT_LT(Distance(PlayerStates().Self().Position(), places.savePoints[2].position), 3);
    EXPECT_EQ(PlayerManager::inst->money, 1200);
    EXPECT_EQ(PlayerStates().runtime.Find(WeaponId::kAk47)->Rounds(), rounds);
    EXPECT_EQ(countOneTime(), oneTime - 1);
    EXPECT_TRUE(isBroken());
}

TEST_F(GameTest, KeysWorkTheWeaponMenuAndFreeThePointerWhileItIsOpen) {
    StartGame({.weapons = {WeaponId::kShotgun}, .emptyStreets = true});
    const auto press = [this](std::initializer_list<const char*> keys) {
        for (const char* key : keys) Fingers::Key(key);
        Frames(2);
        return Player().curWeapon->w_actual->id;
    };
    const InputSystem& input = InputSystem::Get();
    EXPECT_TRUE(input.WantsPointerCaptured());
    // The refused choice leaves the menu open and the pointer free. What a digit picks depends on
    // those before it: a lone 1 now gives the shotgun, while tab, 1, 1 gives the fists.
    EXPECT_EQ(press({"tab", "3", "2"}), WeaponId::kFists) << "a gun that he lacks";
    EXPECT_FALSE(input.WantsPointerCaptured());
    EXPECT_EQ(press({"1"}), WeaponId::kShotgun);
    EXPECT_TRUE(input.WantsPointerCaptured());
    EXPECT_EQ(press({"tab", "1", "1"}), WeaponId::kFists);
}

}  // namespace
}  // namespace Corvid
