/*
 * Pictures the missions by having an Autopilot play them. For each mission type a view is
 * generated that runs the walkthrough's own winning play and breaks out of it, by an exception, at
 * a moment worth a picture. The other views bring the player to a mission's start and then shoot
 * its marker, dialogue, panels or ending, or stage a scene such as the gunship's fall. A
 * walkthrough supplies the starting profile, the way to win and the time of its highlight.
 */
#include <fmt/core.h>

#include <deque>

#include "autopilot/missions/Walkthroughs.h"
#include "content/missions/Story.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/player/Controls.h"
#include "missions/battles/Helicopter.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "platform/time/Time.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;
using Type = RepeatMissions;

/// Thrown to leave a mission once its picture has been taken.
struct Pictured {};

void ComeTo(Autopilot& pilot, Type type) {
    // The profile comes from the walkthrough, so the player starts with what that mission's play
    // counts on.
    StartGame(ProfileFor(WalkthroughOf(type)));
    GoToStartPoint(pilot, type);
}

/// At the wheel, or firing with nothing close in front of the camera.
bool IsInAction() {
    const Object& camera = *GameManager::instance->playerCamera->camObst;
    const StatesManager& player = PlayerStates();
    // A driver passes at once, whether or not he fires.
    if (player.curState == CharState::car) return true;
    // On foot, fire must be held, no interaction may be going on, and no scenery may stand within
    // 6 m of the lens, where it would fill the picture.
    return Input::Held(Controls::kFire) && !player.states.isInteracting &&
           !Physics::Raycast(camera.Position(), camera.Forward(), 6.0f, MaskOf(Layer::kScenery));
}

/// At the walkthrough's highlight, or on foot at the first shot after it. When that moment never comes, the view
/// fails the run, and the views after it are still taken.
void ShootMidPlay(Stage& stage, const Walkthrough& walkthrough) {
    Autopilot pilot;
    StartGame(ProfileFor(walkthrough));
    // If the start is not reached, AcceptMission isn't tried.
    if (!GoToStartPoint(pilot, walkthrough.type) || !AcceptMission(pilot)) {
        return Log::Error("mission-{}: the mission was never begun", NameOf(walkthrough.type));
    }
    // Counted from the mission's acceptance, so the walk to the start doesn't use up the time.
    const float moment = Time::Now() + walkthrough.highlight;
    // Checked after the pilot's frames while `win` is still running further down. Throwing is what
    // gets out of `win` from any depth, so walkthroughs need no stop signal. `posed` is optional
    // and, where set, must agree as well.
    pilot.afterFrame = [&] {
        if (Time::Now() >= moment && IsInAction() && (!walkthrough.posed || walkthrough.posed())) throw Pictured{};
    };
    try {
        walkthrough.win(pilot);
    } catch (const Pictured&) {
        return stage.Shoot();
    }
    // Adding the highlight back gives the time since the mission began. Begun at 100 with a
    // highlight of 20, the moment is 120; a play that ends at 115 reports 15 seconds.
    Log::Error("mission-{}: no picture, since its moment had not come when the play ended {:.0f} s in",
               NameOf(walkthrough.type), Time::Now() - moment + walkthrough.highlight);
}

// A deque leaves its elements in place as it grows, so a View need not be movable.
const std::deque<View> kMidPlay = [] {
    std::deque<View> views;
    // Mission types count from 1, hence the inclusive end.
    for (int index = 1; index <= kMissionTypeCount; ++index) {
        const auto type = static_cast<Type>(index);
        // The type is captured by value, because the script runs after this loop has ended.
        views.emplace_back(fmt::format("mission-{}", NameOf(type)),
                           [type](Stage& stage) { ShootMidPlay(stage, WalkthroughOf(type)); });
    }
    return views;
}();

const View kStartPoint("mission-start", [](Stage& stage) {
    Autopilot pilot;
    StartGame(ProfileFor(WalkthroughOf(Type::ShootingRange)));
    const Vec3 marker = Content::City::Places::Get().Start(Content::Story().front().caper).marker.position;
    // Stops 9 m short, so the marker stands ahead of the player and he doesn't step into it.
    pilot.WalkTo(marker, {.within = 9.0f});
    pilot.LookAt(marker + Vec3{1.0f, 1.8f, 0.0f});
    stage.Shoot();
});

const View kDialogue("dialogue", [](Stage& stage) {
    Autopilot pilot;
    ComeTo(pilot, Type::ShootingRange);
    pilot.Wait(5.0f);
    stage.Shoot();
});

void ShootPanel(Stage& stage, Type type, const char* button) {
    Autopilot pilot;
    ComeTo(pilot, type);
    // Pages through the dialogue until the panel's button can be reached, for 20 seconds at most.
    pilot.Until([&] { return Thumbs::Reachable(button) != nullptr; }, 20.0f, [&] { pilot.Tap("Next page", 0.0f); });
    pilot.Wait(0.5f);
    stage.Shoot();
}

const View kRooms("mission-rooms", [](Stage& stage) { ShootPanel(stage, Type::ShootingRange, "Room 1"); });
const View kWarning("mission-warning", [](Stage& stage) { ShootPanel(stage, Type::NightClub, "Start"); });

/// From the side: its minigun, a rocket's marker, the rocket, the blast, its fall and its crash.
const View kGunship("mission-gunship", [](Stage& stage) {
    Autopilot pilot;
    ComeTo(pilot, Type::BattleHelic);
    AcceptMission(pilot);
    pilot.Wait(2.0f);
    // A Ref, because the wait near the end relies on it turning empty when the helicopter is
    // destroyed.
    const Ref<Helicopter> gunship = FindByType<Helicopter>();
    const Object& player = PlayerStates().Self();
    stage.SetSize(640, 360);
    // Worked out once from where the player stands, so the camera stays put while the fight moves.
    stage.Look(player.ToWorld({-3.0f, 3.0f, -13.0f}), player.ToWorld({0.0f, 5.0f, 14.0f}));
    std::vector<Bitmap> cells;
    const auto captureAfter = [&](float seconds) {
        pilot.Wait(seconds);
        cells.push_back(stage.Capture());
    };
    pilot.Until([&] { return gunship->gun1->IsActive(); }, 30.0f);
    captureAfter(1.0f);
    pilot.Until([&] { return gunship->ImpactMarker() != nullptr; }, 30.0f);
    // These add up: the pictures come 1.0, 2.4 and 2.9 seconds after the marker appears.
    for (const float seconds : {1.0f, 1.4f, 0.5f}) captureAfter(seconds);
    // A hit for all the health that is left brings it down at once.
    gunship->OnHit(gunship->hp);
    captureAfter(1.2f);
    pilot.Until([&] { return !gunship; }, 10.0f);
    captureAfter(0.2f);
    stage.Save(Grid(cells, 3));
});

const View kRouteLine("route-line", [](Stage& stage) {
    const auto& places = Content::City::Places::Get();
    StartGame({.emptyStreets = true});
    const Object& start = Object::Create("Start", places.carRace.start);
    GameManager::instance->TeleportPlayer(start);
    RepeatMissionManager::inst->carLine->Show(Object::Create("Goal", places.taxiPlaces.at(4)));
    stage.Seconds(0.5f);
    stage.Look(start.ToWorld({0.0f, 4.0f, -9.0f}), start.ToWorld({0.0f, 0.0f, 14.0f}));
    stage.Shoot();
    // The route's second point, so the path must have been worked out by now; `at` throws if it
    // has fewer than two.
    const Vec3 corner = RepeatMissionManager::inst->carLine->path.at(1);
    stage.Look(corner - start.Forward() * 25.0f + kUp * 14.0f, corner);
    stage.Shoot("corner");
});

const View kSuccess("mission-success", [](Stage& stage) {
    Autopilot pilot;
    ComeTo(pilot, Type::ShootingRange);
    AcceptMission(pilot);
    WalkthroughOf(Type::ShootingRange).win(pilot);
    // The condition is never met, so this runs for the full 3 seconds and keeps dismissing panels
    // until the mission's ending is left on screen.
    pilot.Until([] { return false; }, 3.0f, [&] { pilot.DismissPanels(); });
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
