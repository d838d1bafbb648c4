/*
 * Sends random taps and strokes to the input system, as an extra finger beside those of the
 * player. Act decides in each frame whether to do anything, often when a panel is up and seldom in
 * play. It then either presses a button in reach, drawn by weight, or drags across the screen.
 */
#include "soak/Fidget.h"

#include "autopilot/Thumbs.h"
#include "core/progress/PlayerManager.h"
#include "platform/app/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widget.h"
#include "soak/Situation.h"
#include "soak/Weighted.h"

namespace Corvid::Soak {
namespace {

using Phase = PointerChange::Phase;

// The second finger takes the next number, 51.
constexpr int kFinger = 50;

// Taps in a second.
constexpr float kOnPanels = 4.0f;
constexpr float kInTransitions = 0.3f;
constexpr float kInPlay = 0.04f;

constexpr float kScrawlShare = 0.12f;
constexpr float kSecondFingerShare = 0.05f;

/// Against 1 for any other button. Without these he would hardly ever get out of the menus, or stay in a mission.
constexpr struct {
    std::string_view name;
    float weight;
} kLeanings[] = {{"Play", 4.0f},   {"Resume", 3.0f},          {"Shop", 2.0f},
                 {"Buy", 4.0f},    {"Start", 5.0f},           {"Next page", 5.0f},
                 {"Leave", 0.08f}, {"Give up mission", 0.5f}, {"Start over", 0.3f}};

float WeightOf(const Button* button) {
    const auto leaning = std::ranges::find(kLeanings, button->Self().name, [](const auto& row) { return row.name; });
    // A button that is not listed weighs 1.
    return leaning == std::end(kLeanings) ? 1.0f : leaning->weight;
}

bool IsPanelUp() {
    // Pause out of reach is taken as a sign that something covers the controls.
    return !IsInCity() || Time::Scale() == 0.0f || !Thumbs::Reachable("Pause");
}

void Stroke(Vec2 from, Vec2 to, int finger) {
    InputSystem& input = InputSystem::Get();
    input.ReportFinger({Phase::Down, finger, from});
    // Without a Move, a tap is a Down and an Up on the same point.
    if (to != from) input.ReportFinger({Phase::Move, finger, to});
    input.ReportFinger({Phase::Up, finger, to});
}

const std::string& Tap(const Button& button, int finger) {
    const Vec2 centre = button.Self().Need<Widget>().ScreenCentre();
    Stroke(centre, centre, finger);
    return button.Self().name;
}

}  // namespace

std::optional<std::string> Fidget::Act() {
    // Uses real time, since game time stands still in a pause. At 60 frames a second the chance is
    // 4 / 60, about 0.067 per frame.
    if (!rng_.Chance(kOnPanels * Time::RealDelta())) return std::nullopt;
    // Thins out the draw above when no panel is up: 0.04 / 4 lets one in a hundred through, which
    // leaves 0.04 taps a second, or one in about 25 seconds.
    if (!IsPanelUp() && !rng_.Chance((PlayerManager::inst->IsEndingPlay() ? kInTransitions : kInPlay) / kOnPanels)) {
        return std::nullopt;
    }
    if (!rng_.Chance(kScrawlShare)) return TapButton();
    Scrawl();
    return std::nullopt;
}

std::optional<std::string> Fidget::TapButton() {
    const std::vector<Button*> buttons = ButtonsInReach();
    if (buttons.empty()) return std::nullopt;
    // Drawn without weights and not reported: the name returned is that of the main finger's
    // button. Both may hit the same one.
    if (rng_.Chance(kSecondFingerShare)) Tap(*rng_.Pick(buttons), kFinger + 1);
    return Tap(*PickWeighted(rng_, buttons, WeightOf), kFinger);
}

/// For sliders, lists and the map.
void Fidget::Scrawl() {
    const Vec2 screen = Application::ScreenSize();
    const auto anywhere = [&] { return Vec2{rng_.Range(0.0f, screen.x), rng_.Range(0.0f, screen.y)}; };
    const Vec2 from = anywhere();
    Stroke(from, anywhere(), kFinger);
}

}  // namespace Corvid::Soak
