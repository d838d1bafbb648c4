/*
 * Turns calls by widget name into finger reports to the InputSystem. FingerOn puts a finger down
 * where none is yet, Slide moves it and Release lifts it; in between, fingers_ keeps one finger
 * for each name, so a hold lasts over many frames. Update has to run in each frame, or a finger
 * would stay on a widget that has gone.
 */
#include "autopilot/Thumbs.h"

#include "platform/app/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/touch/LookPad.h"
#include "platform/ui/touch/Stick.h"

namespace Corvid {
namespace {

using Phase = PointerChange::Phase;

constexpr const char* kStick = "Stick";
constexpr const char* kLookPad = "Look";

}  // namespace

Thumbs::Thumbs() {
    InputSystem::Get().ForceTouchMode();
}

Widget* Thumbs::Reachable(std::string_view name) {
    UiSystem& ui = UiSystem::Get();
    for (const Canvas* canvas : ui.canvases.Items()) {
        for (Widget* widget : canvas->Self().GetAllInChildren<Widget>()) {
            if (widget->Self().name == name && ui.IsReachable(*widget)) return widget;
        }
    }
    return nullptr;
}

Thumbs::Finger* Thumbs::FingerOn(const std::string& name) {
    // A finger that is down is not checked again, so it keeps its widget even if something comes
    // to cover it.
    if (const auto held = fingers_.find(name); held != fingers_.end()) return &held->second;
    Widget* widget = Reachable(name);
    if (!widget) return nullptr;
    const Vec2 centre = widget->ScreenCentre();
    Finger& finger = fingers_[name] = {nextId_++, widget, centre, centre};
    InputSystem::Get().ReportFinger({Phase::Down, finger.id, centre});
    return &finger;
}

void Thumbs::Slide(Finger& finger, Vec2 to) {
    if (std::exchange(finger.at, to) != to) InputSystem::Get().ReportFinger({Phase::Move, finger.id, to});
}

bool Thumbs::Hold(const std::string& name) {
    return FingerOn(name) != nullptr;
}

bool Thumbs::Hold(const std::string& name, bool down) {
    if (down) return Hold(name);
    Release(name);
    return true;
}

void Thumbs::Release(const std::string& name) {
    const auto held = fingers_.find(name);
    if (held == fingers_.end()) return;
    InputSystem::Get().ReportFinger({Phase::Up, held->second.id, held->second.at});
    fingers_.erase(held);
}

// The name is copied, since Release erases the entry that holds it.
void Thumbs::ReleaseAll() {
    while (!fingers_.empty()) Release(std::string(fingers_.begin()->first));
}

bool Thumbs::Tap(const std::string& name) {
    const bool found = Hold(name);
    Release(name);
    return found;
}

bool Thumbs::Stick(Vec2 deflection) {
    Finger* finger = FingerOn(kStick);
    if (!finger) return false;
    const float reach = finger->widget->Self().Need<Platform::Stick>().radius * Canvas::ScreenScale();
    // Measured from where the finger landed, so the same deflection twice moves nothing: with a
    // reach of 100 pixels, {1, 0} is 100 to the right both times.
    Slide(*finger, finger->landed + deflection * reach);
    return true;
}

bool Thumbs::Swipe(Vec2 motion) {
    Finger* finger = FingerOn(kLookPad);
    if (!finger) return false;
    Slide(*finger, finger->at + motion * (Canvas::ScreenScale() / finger->widget->Self().Need<LookPad>().perUnit));
    // Past the screen's edge the finger lifts after its move is reported, and the next swipe lands
    // at the pad's centre again.
    if (!Rect{{}, Application::ScreenSize()}.Contains(finger->at)) Release(kLookPad);
    return true;
}

void Thumbs::Update() {
    // The names are collected first, since Release erases from the map that the loop is walking.
    std::vector<std::string> gone;
    for (const auto& [name, finger] : fingers_) {
        if (!finger.widget || !finger.widget->IsLive()) gone.push_back(name);
    }
    for (const std::string& name : gone) Release(name);
}

}  // namespace Corvid
