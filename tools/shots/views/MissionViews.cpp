#include <fmt/core.h>

#include <deque>

#include "autopilot/missions/Walkthroughs.h"
#include "content/missions/Story.h"
#include "platform/time/Time.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;
using Type = RepeatMissions;

/// Thrown to leave a mission once its picture has been taken.
struct Pictured {};

void ComeTo(Autopilot& pilot, Type type) {
    StartGame(ProfileFor(WalkthroughOf(type)));
    GoToStartPoint(pilot, type);
}

/// A picture at the walkthrough's moment, and a sheet of the seconds round it.
void ShootMidPlay(Stage& stage, const Walkthrough& walkthrough) {
    Autopilot pilot;
    ComeTo(pilot, walkthrough.type);
    AcceptMission(pilot);
    const float moment = Time::Now() + walkthrough.highlight;
    int n = 0;
    float next = Time::Now() + 4;
    const char* every = getenv("EVERY");
    pilot.afterFrame = [&] {
        if (every) {
            if (Time::Now() > next) {
                stage.Shoot(fmt::format("{:02}", n++));
                next += atof(every);
            }
            if (n == 12) throw Pictured{};
            return;
        }
        if (Time::Now() >= moment) throw Pictured{};
    };
    try {
        walkthrough.win(pilot);
    } catch (const Pictured&) {
        stage.Shoot();
    }
}

const std::deque<View> kMidPlay = [] {
    std::deque<View> views;
    for (int index = 1; index <= kMissionTypeCount; ++index) {
        const auto type = static_cast<Type>(index);
        views.emplace_back(fmt::format("mission-{}", NameOf(type)),
                           [type](Stage& stage) { ShootMidPlay(stage, WalkthroughOf(type)); });
    }
    return views;
}();

const View kStartPoint("mission-start", [](Stage& stage) {
    Autopilot pilot;
    StartGame(ProfileFor(WalkthroughOf(Type::ShootingRange)));
    const Vec3 marker = Content::City::Places::Get().Start(Content::Story().front().caper).marker.position;
    pilot.WalkTo(marker, {.within = 9.0f});
    pilot.LookAt(marker + Vec3{1.0f, 1.8f, 0.0f});
    stage.Shoot();
});

const View kDialogue("dialogue", [](Stage& stage) {
    Autopilot pilot;
    ComeTo(pilot, Type::ShootingRange);
    pilot.Wait(5.0f);
    stage.Shoot();
    for (const char* page : {"2", "3", "4"}) {
        pilot.Tap("Next page");
        pilot.Wait(5.0f);
        stage.Shoot(page);
    }
    pilot.Tap("Next page");
    pilot.Wait(1.0f);
    stage.Shoot("rooms");
});

const View kWarning("mission-warning", [](Stage& stage) {
    Autopilot pilot;
    ComeTo(pilot, Type::NightClub);
    pilot.Until([] { return Thumbs::Reachable("Start") != nullptr; }, 20.0f, [&] { pilot.Tap("Next page", 0.0f); });
    pilot.Wait(0.5f);
    stage.Shoot();
});

const View kSuccess("mission-success", [](Stage& stage) {
    Autopilot pilot;
    ComeTo(pilot, Type::ShootingRange);
    AcceptMission(pilot);
    WalkthroughOf(Type::ShootingRange).win(pilot);
    pilot.Until([] { return false; }, 3.0f, [&] { pilot.DismissPanels(); });
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
