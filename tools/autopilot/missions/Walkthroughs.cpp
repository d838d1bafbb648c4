/*
 * Pairs mission types with the routines that win them, and takes a player into a mission and out
 * again. ProfileFor describes the player a run begins with, GoToStartPoint ends with the dialogue
 * open, AcceptMission taps on from there until the mission is on, and AwaitFreedom waits until it
 * is off again. These helpers keep no state of their own and read progress from the game's
 * singletons.
 */
#include "autopilot/missions/Walkthroughs.h"

#include <fmt/core.h>

#include "autopilot/missions/AtTheWheel.h"
#include "autopilot/missions/Gunfights.h"
#include "content/missions/Story.h"
#include "core/progress/PlayerManager.h"
#include "core/weapons/Weapon.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/start/DialogeSystem.h"

namespace Corvid {
namespace {

using namespace WeaponId;
using Type = RepeatMissions;

constexpr int kRounds = 240;
constexpr int kVest = 50;

const Walkthrough kWalkthroughs[] = {
    {Type::ShootingRange, WinRange, {}, 0, 39.0f},
    {Type::CarPoints, WinCarRace, {}, 0, 16.0f, IsNearingARing},
    {Type::CarTheftOnPoint, WinGuardedTheft, {kPistol}, kVest, 10.0f, IsFiring},
    {Type::Sniper, WinSniper, {}, 0, 25.0f},
    {Type::CarTheftUnderway, WinRoadTheft, {}, 0, 10.0f, IsOnTheQuarrysTail},
    {Type::Boat, WinBoatRace, {}, 0, 16.0f, IsNearingARing},
    {Type::RPG, WinRocket, {}, 0, 22.0f},
    {Type::Trailer, WinHaulage, {}, 0, 20.0f, IsTurningTheRig},
    {Type::NightClub, WinGangFight, {kApc9}, kVest, 3.0f},
    {Type::HeliPoints, WinFlight, {}, 0, 40.0f, IsNearingARing},
    {Type::KillingBandits, WinGangFight, {kApc9}, kVest, 38.0f},
    {Type::Carmageddon, WinArena, {}, 0, 10.0f, IsAboutToRam},
    {Type::BattleHelic, WinGunshipBattle, {kAk47}, kVest, 34.0f},
    {Type::Tanks, WinTankBattle, {}, 0, 10.0f, IsFiring},
    {Type::TwoHelic, WinGunshipBattle, {kAk47}, kVest, 29.0f},
};

Vec3 StartPointOf(RepeatMissions type) {
    return Content::City::Places::Get().Start(Content::ChapterOf(type).caper).marker.position;
}

}  // namespace

std::span<const Walkthrough> Walkthroughs() {
    return kWalkthroughs;
}

const Walkthrough& WalkthroughOf(RepeatMissions type) {
    // The type must have a row in the table, because the result of the search is dereferenced as
    // it is.
    return *std::ranges::find(kWalkthroughs, type, &Walkthrough::type);
}

Profile ProfileFor(const Walkthrough& walkthrough) {
    const auto& saves = Content::City::Places::Get().savePoints;
    const Vec3 start = StartPointOf(walkthrough.type);
    // The profile takes an index, so the iterator is turned into one below: the third save point
    // gives 2. The list must not be empty, and of two equally near points the earlier wins.
    const auto nearest =
        std::ranges::min_element(saves, {}, [&](const Pose& save) { return Distance(save.position, start); });
    return {.armour = walkthrough.armour,
            .weapons = walkthrough.weapons,
            .rounds = kRounds,
            .savePoint = static_cast<int>(nearest - saves.begin()),
            .storyStep = Content::StepOf(walkthrough.type)};
}

bool GoToStartPoint(Autopilot& pilot, RepeatMissions type) {
    const auto talking = [] { return DialogeSystem::inst->IsOpen(); };
    // The last check makes a walk that ends without an open dialogue count as a failure.
    return pilot.WalkTo(StartPointOf(type), {.seconds = 200.0f, .until = talking}) && talking();
}

bool AcceptMission(Autopilot& pilot, int room) {
    // Rooms count from 0 here but from 1 on the buttons, so room 0 taps "Room 1".
    const std::string buttons[] = {"Next page", "Start", fmt::format("Room {}", room + 1)};
    return pilot.Until([] { return RepeatMissionManager::inst->missionOn; }, 20.0f,
                       [&] {
                           for (const std::string& button : buttons) pilot.Tap(button, 0.0f);
                       });
}

bool AwaitFreedom(Autopilot& pilot) {
    pilot.thumbs.ReleaseAll();
    const auto free = [] { return !RepeatMissionManager::inst->missionOn && !PlayerManager::inst->IsEndingPlay(); };
    const bool freed = pilot.Until(free, 20.0f, [&] { pilot.DismissPanels(); });
    // The result is settled by now; this second sweep clears panels that open within the next half
    // second.
    pilot.Wait(0.5f);
    pilot.DismissPanels();
    return freed;
}

bool IsMissionDecided() {
    return RepeatMissionManager::inst->missionStop;
}

}  // namespace Corvid
