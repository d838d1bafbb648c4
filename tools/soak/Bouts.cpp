/*
 * Holds the bouts of random play that a Monkey can perform, and draws the next one by weight.
 * DrawBout picks from one table in free play and from another during a mission. Most bouts first
 * carry the player to a place or a vehicle, then act there for a random time, and simply return
 * when a step fails. Those that ride or drive share HandlesTagged, NearestTo and CarryAboard to
 * find a door and get in.
 */
#include "soak/Bouts.h"

#include "autopilot/missions/Walkthroughs.h"
#include "autopilot/vehicles/Chauffeur.h"
#include "content/city/plan/Levels.h"
#include "content/city/plan/Shore.h"
#include "content/missions/Story.h"
#include "core/hub/GameManager.h"
#include "core/hub/Tag.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/start/DialogeSystem.h"
#include "missions/start/MissionTimer.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Find.h"
#include "population/police/PoliceManager.h"
#include "soak/Situation.h"
#include "soak/Watchdog.h"
#include "soak/Weighted.h"

namespace Corvid::Soak {
namespace {

using Content::City::Places;

void Mash(Monkey& monkey) {
    monkey.Mash(monkey.rng.Range(3.0f, 15.0f));
}

void Type(Monkey& monkey) {
    monkey.Type(monkey.rng.Range(3.0f, 12.0f));
}

void Fight(Monkey& monkey) {
    monkey.Fight(monkey.rng.Range(1, 6));
}

void Rampage(Monkey& monkey) {
    if (!monkey.CarryNear(monkey.rng.Pick(Places::Get().taxiPlaces).position)) return;
    // Up to five fights in a row, cut short when he dies.
    for (int round = 0; round < 5 && IsAlive(); ++round) Fight(monkey);
}

/// Goes for a walk, which also proves that the stick still moves him.
void Stroll(Monkey& monkey) {
    if (!monkey.BreakFree()) return;
    monkey.goesOn = [] { return IsAtLarge() && Thumbs::Reachable("Stick"); };
    const Vec3 start = Feet();
    // Measured from the starting point, so a tremble on the spot does not count as walking.
    const auto hasMoved = [&] { return Distance(start, Feet()) > 0.2f; };
    const auto movesHim = [&](Vec2 way) {
        return monkey.pilot.Until(hasMoved, 3.0f, [&] { monkey.pilot.thumbs.Stick(way); });
    };
    // Tries the four directions in turn and stops at the first that works, so a wall on one side
    // is no failure. Only when all four have had their 3 seconds in vain is it a Fault.
    if (std::ranges::none_of(std::array<Vec2, 4>{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}, movesHim)) {
        throw Fault("the stick does not move the player");
    }
    monkey.pilot.WalkTo(monkey.Around(Feet(), 40.0f), {.seconds = 10.0f, .sprint = monkey.rng.Chance(0.5f)});
}

/// Walks into something that does something, and perhaps opens fire there.
void Visit(Monkey& monkey) {
    const Places& places = Places::Get();
    Rng& rng = monkey.rng;
    // Draws one place of each kind first and then one of the eight, so that a kind with a long
    // list is no likelier than the single partner.
    const Pose sights[] = {rng.Pick(places.pickups),          rng.Pick(places.savePoints),
                           rng.Pick(places.cashMachines),     rng.Pick(places.worldTanks),
                           rng.Pick(places.gangSites).centre, rng.Pick(places.hiddenTargets),
                           rng.Pick(places.spots).pose,       places.partner};
    const Vec3 sight = rng.Pick(sights).position;
    if (!monkey.CarryNear(sight)) return;
    monkey.pilot.WalkTo(sight, {.seconds = 5.0f});
    monkey.pilot.Wait(1.0f);
    // The second condition is never true, so it is the limit of 3 seconds that ends the shooting.
    if (rng.Chance(0.3f)) monkey.pilot.ShootAt([&] { return sight + kUp; }, [] { return false; }, 3.0f);
    if (rng.Chance(0.4f)) Fight(monkey);
}

/// Walks straight out to sea from the shore nearest to some point offshore.
void Swim(Monkey& monkey) {
    // A random point around the origin at sea level, anywhere up to the border. It also decides
    // which stretch of shore he starts from.
    const Vec3 offshore = monkey.Around(kUp * Content::City::kSeaLevel, Content::City::kWorldBorder);
    if (!monkey.CarryNear(Content::City::OnShore(Content::City::Plan(offshore), 0.0f))) return;
    monkey.pilot.WalkTo(offshore, {.seconds = 20.0f, .sprint = true, .straight = true});
    Mash(monkey);
    // Turns back towards the origin, for 8 seconds at most.
    monkey.pilot.WalkTo({}, {.seconds = 8.0f, .straight = true});
}

void Fall(Monkey& monkey) {
    const Vec3 below = monkey.rng.Pick(Places::Get().taxiPlaces).position;
    // Drops him from 4 to 40 above a taxi place and keeps mashing for 5 seconds.
    if (monkey.CarryTo(below + kUp * monkey.rng.Range(4.0f, 40.0f))) monkey.Mash(5.0f);
}

std::vector<Object*> HandlesTagged(std::string_view tag) {
    std::vector<Object*> handles;
    // Searches by collider, so a tagged object without one is not found, and one with two
    // colliders is listed twice.
    for (const Collider* collider : FindAllByType<Collider>()) {
        if (collider->Self().tag == tag) handles.push_back(&collider->Self());
    }
    return handles;
}

const Object* NearestTo(Vec3 point, const std::vector<Object*>& objects) {
    const auto distance = [&](const Object* object) { return Distance(object->Position(), point); };
    // The minimum of an empty range is undefined, so an empty list gives null, which callers must
    // check.
    return objects.empty() ? nullptr : std::ranges::min(objects, {}, distance);
}

bool CarryAboard(Monkey& monkey, const Object& handle) {
    // The direction from the parent to the handle, laid flat, points away from the vehicle. He is
    // set down 0.5 beyond the handle on that side. The handle must have a parent.
    const Vec3 outwards = (handle.Position() - handle.Parent()->Position()).Flat().Normalized();
    // The vehicle may vanish while he is being carried, so the handle is held by a Ref and tested
    // again before boarding.
    const Ref<const Object> door = handle;
    return monkey.CarryTo(door->Position() + outwards * 0.5f) && door && monkey.Board(*door);
}

void Ride(Monkey& monkey) {
    // The left handle stands here twice, which gives it two chances in six.
    constexpr const char* kTags[] = {Tag::kLeftHandle,  Tag::kLeftHandle, Tag::kRightHandle,
                                     Tag::kHelicHandle, Tag::kTankHandle, Tag::kBoatHandle};
    if (!monkey.BreakFree()) return;
    const std::vector<Object*> handles = HandlesTagged(monkey.rng.Pick(kTags));
    if (handles.empty() || !CarryAboard(monkey, *monkey.rng.Pick(handles))) return;
    monkey.Mash(monkey.rng.Range(5.0f, 40.0f));
    if (monkey.rng.Chance(0.3f)) monkey.pilot.Tap("Get out");
}

/// Takes the vehicle that is nearest to `place`.
bool BoardAt(Monkey& monkey, const Pose& place) {
    if (!monkey.CarryNear(place.position)) return false;
    monkey.pilot.Wait(1.0f);
    // The search has no limit of distance: if the expected vehicle has gone, the nearest left
    // handle elsewhere is taken instead.
    const Object* handle = NearestTo(place.position, HandlesTagged(Tag::kLeftHandle));
    return handle && CarryAboard(monkey, *handle);
}

void RideBike(Monkey& monkey) {
    if (BoardAt(monkey, Places::Get().bike)) monkey.Mash(monkey.rng.Range(5.0f, 30.0f));
}

void Work(Monkey& monkey) {
    if (!BoardAt(monkey, monkey.rng.Chance(0.6f) ? Places::Get().taxi : Places::Get().cargoVan)) return;
    if (!monkey.pilot.Tap("Start job", 4.0f)) return;
    const MissionController& board = *MissionController::inst;
    // The end is worked out once, when the condition is made, and kept in it. The bout goes on
    // until then or until the job is over, whichever is first.
    monkey.goesOn = [&, end = Time::Now() + monkey.rng.Range(20.0f, 240.0f)] {
        return board.missionInProgress && Time::Now() < end;
    };
    for (int leg = 0; leg < 2; ++leg) {
        monkey.pilot.Wait(1.0f);
        // The stop is read afresh on each leg, as the job may have moved it after the last action.
        if (!Chauffeur(monkey.pilot).ParkAt(board.stopPlace->WorldPose()) || !monkey.pilot.Tap("Job action", 3.0f))
            return;
        monkey.pilot.Wait(monkey.rng.Range(0.0f, 12.0f));
    }
}

/// Takes a car that is wanted somewhere, and drives it there or to the wrong buyer.
void Sell(Monkey& monkey) {
    const Places& places = Places::Get();
    const bool police = monkey.rng.Chance(0.5f);
    if (!BoardAt(monkey, monkey.rng.Pick(police ? places.policeCars : places.garageCars))) return;
    // Comparing the two gives the right buyer nine times in ten for both kinds of car. A police
    // car goes to the police when the draw is true, a garage car only when it is false.
    const bool toPolice = police == monkey.rng.Chance(0.9f);
    Chauffeur chauffeur(monkey.pilot);
    chauffeur.patience = 90.0f;
    const Pose& door = toPolice ? places.policeYard.gate.pose : places.saleGarage.door.pose;
    // Lines up 8 units from the door on its rear side first, so that the last stretch leads
    // through it to the selling point.
    if (!chauffeur.DriveTo(door.position - door.Forward() * 8.0f)) return;
    chauffeur.Follow({(toPolice ? places.policeYard.sellPoint : places.saleGarage.inside).pose.position});
    monkey.pilot.Wait(5.0f);
}

/// Takes whatever comes by, driver and all, and goes for a spin that may end in the sea.
void Hijack(Monkey& monkey) {
    if (!monkey.BreakFree()) return;
    const std::vector<Object*> handles = HandlesTagged(monkey.rng.Chance(0.7f) ? Tag::kLeftHandle : Tag::kRightHandle);
    const Object* handle = NearestTo(Feet(), handles);
    if (!handle || !CarryAboard(monkey, *handle)) return;
    Chauffeur chauffeur(monkey.pilot);
    chauffeur.patience = monkey.rng.Range(5.0f, 30.0f);
    // The result is ignored on purpose: the spin counts even if he gets nowhere, and the mashing
    // follows either way.
    chauffeur.DriveTo(monkey.Around({}, monkey.rng.Range(0.0f, Content::City::kWorldBorder)));
    Mash(monkey);
}

void BeginMission(Monkey& monkey) {
    // Nobody gives work to a wanted man, and nothing clears a record like a long drop.
    if (PoliceManager::inst->stars > 0) return Fall(monkey);
    std::vector<RepeatMissions> open;
    for (const auto& start : GameManager::instance->missions) {
        // Only missions whose object is active can be started now.
        if (start->mission->IsActive()) open.push_back(start->missionName);
    }
    if (open.empty()) return;
    const auto& start = Places::Get().Start(Content::ChapterOf(monkey.rng.Pick(open)).caper);
    if (!monkey.CarryTo(start.player.position)) return;
    const auto talking = [] { return DialogeSystem::inst->IsOpen(); };
    if (!monkey.pilot.WalkTo(start.marker.position, {.seconds = 6.0f, .until = talking})) return;
    // No button is tapped here. The bout just waits up to 10 seconds for the mission to begin.
    monkey.pilot.Until(IsOnMission, 10.0f);
    // Four in ten of the missions that began are left at this point, still running, so the next
    // draw comes from the mission table.
    if (!IsOnMission() || monkey.rng.Chance(0.4f)) return;

    const RepeatMissionManager& director = *RepeatMissionManager::inst;
    const auto way = std::ranges::find(Walkthroughs(), director.currentMission.repeatMission, &Walkthrough::type);
    // Without a walkthrough for this type the mission also stays open.
    if (way == Walkthroughs().end()) return;
    // Ends the walkthrough after 20 to 200 seconds, or as soon as the mission is decided or over.
    monkey.goesOn = [end = Time::Now() + monkey.rng.Range(20.0f, 200.0f)] {
        return IsOnMission() && !IsMissionDecided() && Time::Now() < end;
    };
    way->win(monkey.pilot);
}

void DropMission(Monkey& monkey) {
    if (monkey.pilot.Tap("Pause")) monkey.pilot.Tap("Give up mission");
}

void Pause(Monkey& monkey) {
    monkey.pilot.Tap("Pause");
    // Does not resume by itself: it waits until time runs again, and gives up after 30 seconds.
    monkey.pilot.Until([] { return Time::Scale() > 0.0f; }, 30.0f);
}

void Shop(Monkey& monkey) {
    // Pause is called here mainly for its wait, and it does not matter if its own tap finds no
    // button.
    if (monkey.pilot.Tap("Pause") && monkey.pilot.Tap("Shop")) Pause(monkey);
}

void Quit(Monkey& monkey) {
    if (monkey.pilot.Tap("Pause") && monkey.pilot.Tap("Main menu")) monkey.pilot.Tap("Leave");
}

// The weights are relative and need not add up to 1. They sum to 34.75 here, so a mission comes up
// about once in five draws and quitting about once in 230.
constexpr Bout kFreeBouts[] = {
    {"mash", Mash, 2.0f},
    {"type", Type, 2.0f},
    {"stroll", Stroll, 2.0f},
    {"visit", Visit, 4.0f},
    {"fight", Fight, 3.0f},
    {"rampage", Rampage, 0.7f},
    {"swim", Swim, 1.0f},
    {"fall", Fall, 0.5f},
    {"ride", Ride, 5.0f},
    {"bike", RideBike, 1.0f},
    {"mission", BeginMission, 7.0f},
    {"job", Work, 1.5f},
    {"pause", Pause, 1.0f},
    {"shop", Shop, 0.7f},
    {"sell", Sell, 0.7f},
    {"hijack", Hijack, 2.5f},
    {"quit", Quit, 0.15f},
};

// Nothing here carries him off to another place. The sum is 11.6, so a mission is dropped in
// roughly one draw of five.
constexpr Bout kMissionBouts[] = {
    {"mash", Mash, 4.0f},   {"type", Type, 1.5f},        {"fight", Fight, 3.0f},
    {"pause", Pause, 0.5f}, {"drop", DropMission, 2.5f}, {"quit", Quit, 0.1f},
};

}  // namespace

const Bout& DrawBout(Rng& rng) {
    return IsOnMission() ? PickWeighted(rng, kMissionBouts, &Bout::weight)
                         : PickWeighted(rng, kFreeBouts, &Bout::weight);
}

}  // namespace Corvid::Soak
