/*
 * Turns device reports into the state that game code reads. Reports queue up in order, and
 * BeginFrame applies them from the front until one has to wait. It then adds the mouse's motion to
 * its axes and lets the live bindings set their names from the fresh keys. Edges, frame motion and
 * pointer changes last until EndFrame clears them, so the frame's readers must run between the
 * two.
 */
#include "platform/input/InputSystem.h"

#include "platform/time/Clock.h"

namespace Platform {
namespace {

using Phase = PointerChange::Phase;

constexpr std::uint32_t kDeviceSource = 0;  ///< No component has this id.
constexpr float kMouseAxisPerPixel = 0.1f;
constexpr float kWheelAxisPerNotch = 0.1f;

}  // namespace

void InputSystem::ReportKey(std::string_view key, bool down) {
    reports_.emplace_back(KeyReport{std::string(key), down});
}

void InputSystem::ReportMouse(Vec2 position, Vec2 motion) {
    reports_.emplace_back(MouseReport{position, motion});
}

void InputSystem::ReportWheel(float notches) {
    AddMotion(Input::kMouseWheel, notches * kWheelAxisPerNotch);
}

void InputSystem::ReportFinger(PointerChange change) {
    reports_.emplace_back(change);
}

void InputSystem::ReportAllReleased() {
    reports_.emplace_back(ReleaseReport{});
}

void InputSystem::ForceTouchMode() {
    touchMode_ = touchForced_ = true;
}

bool InputSystem::WantsPointerCaptured() const {
    const auto captures = [](const PointerClaim* claim) { return claim->kind == PointerClaim::Kind::Capture; };
    // Without a claim the pointer stays free; all_of alone would be true for an empty list.
    return !touchMode_ && !claims.Items().empty() && std::ranges::all_of(claims.Items(), captures);
}

void InputSystem::BeginFrame() {
    // A report that has to wait stays in front and holds back those behind it, which keeps their
    // order. If a key goes down and up within one frame, the up waits here for the next.
    while (!reports_.empty() && std::visit([this](const auto& report) { return Apply(report); }, reports_.front())) {
        reports_.pop_front();
    }
    AddMotion(Input::kMouseX, mouseMotion_.x * kMouseAxisPerPixel);
    AddMotion(Input::kMouseY, mouseMotion_.y * kMouseAxisPerPixel);
    for (const KeyBindings* binding : bindings.Items()) binding->Feed(*this, mouseMotion_);
}

bool InputSystem::Apply(const KeyReport& report) {
    const Control& key = Read(report.key);
    if ((key.value != 0.0f) == report.down) return true;
    if (key.pressed || key.released) return false;

    // A press becomes a finger only while the pointer is free. A release goes through either way,
    // so that a touch begun before the capture still ends.
    if (report.key == "mouse left" && (!report.down || !WantsPointerCaptured())) {
        Apply(PointerChange{report.down ? Phase::Down : Phase::Up, kMouseId, mouse_});
    }
    // This must follow the press above: touch mode counts as a free pointer, so the click that
    // leaves it still acts as a finger.
    if (report.down && !touchForced_) touchMode_ = false;
    SetValue(report.key, kDeviceSource, report.down ? 1.0f : 0.0f);
    return true;
}

bool InputSystem::Apply(const MouseReport& report) {
    mouse_ = report.position;
    mouseMotion_ += report.motion;
    return Apply(PointerChange{Phase::Move, kMouseId, mouse_});
}

bool InputSystem::Apply(const PointerChange& change) {
    const auto touch = std::ranges::find(touches_, change.id, &Touch::id);
    // Down needs an id that is not touching yet, the other phases one that is. The rest is
    // dropped, such as mouse moves with the button up.
    if ((touch == touches_.end()) != (change.phase == Phase::Down)) return true;

    if (change.phase == Phase::Down) {
        touches_.push_back({change.id, change.position});
        touchMode_ |= change.id != kMouseId;
    } else if (change.phase == Phase::Move) {
        touch->position = change.position;
    } else {
        const auto itsDown = [&](const PointerChange& c) { return c.id == change.id && c.phase == Phase::Down; };
        // A tap within one frame keeps its touch until the next. A Cancel must not wait, or the
        // loop that releases all touches would never end.
        if (change.phase == Phase::Up && std::ranges::any_of(pointerChanges_, itsDown)) return false;
        touches_.erase(touch);
    }
    pointerChanges_.push_back(change);
    return true;
}

bool InputSystem::Apply(const ReleaseReport&) {
    Withdraw(kDeviceSource);
    while (!touches_.empty()) Apply(PointerChange{Phase::Cancel, touches_.back().id, touches_.back().position});
    return true;
}

void InputSystem::EndStep() {
    // Step motion outlives a frame without steps: while the clock runs, moves of 2 and 3 over two
    // such frames give the next step 5.
    for (auto& [name, control] : controls_) control.stepMotion = 0.0f;
}

void InputSystem::EndFrame() {
    // Looking about in a menu must not swing the camera once the game goes on.
    if (Clock::Get().Scale() == 0.0f) EndStep();
    for (auto& [name, control] : controls_) {
        control.frameMotion = 0.0f;
        control.pressed = control.released = false;
    }
    pointerChanges_.clear();
    mouseMotion_ = {};
}

void InputSystem::SetValue(std::string_view name, std::uint32_t source, float value) {
    Control& control = Named(name);
    if (value == 0.0f) {
        control.sources.erase(source);
    } else {
        control.sources[source] = value;
    }
    // Two sources at 1 read as 1, and when one lets go there is no released edge. Sources at 1 and
    // -1 cancel, which counts as not held.
    float sum = 0.0f;
    for (const auto& [id, held] : control.sources) sum += held;

    const float before = std::exchange(control.value, Clamp(sum, -1.0f, 1.0f));
    control.pressed |= before == 0.0f && control.value != 0.0f;
    control.released |= before != 0.0f && control.value == 0.0f;
}

void InputSystem::AddMotion(std::string_view axis, float amount) {
    Control& control = Named(axis);
    control.frameMotion += amount;
    control.stepMotion += amount;
}

void InputSystem::Withdraw(std::uint32_t source) {
    for (const auto& [name, control] : controls_) {
        // SetValue finds the name already there, so the map gains no entry during this loop.
        if (control.sources.contains(source)) SetValue(name, source, 0.0f);
    }
}

InputSystem::Control& InputSystem::Named(std::string_view name) {
    const auto found = controls_.find(name);
    return found != controls_.end() ? found->second : controls_[std::string(name)];
}

const InputSystem::Control& InputSystem::Read(std::string_view name) const {
    static const Control kAtRest;
    const auto found = controls_.find(name);
    return found != controls_.end() ? found->second : kAtRest;
}

namespace Input {

float Axis(std::string_view name) {
    const auto& control = InputSystem::Get().Read(name);
    // Motion is added after the clamp, so an axis can pass 1: 30 pixels of mouse give 3.
    return control.value + (Clock::Get().InStep() ? control.stepMotion : control.frameMotion);
}

bool Held(std::string_view name) {
    return InputSystem::Get().Read(name).value != 0.0f;
}
bool Pressed(std::string_view name) {
    return InputSystem::Get().Read(name).pressed;
}
bool Released(std::string_view name) {
    return InputSystem::Get().Read(name).released;
}
std::span<const Touch> Touches() {
    return InputSystem::Get().Touches();
}
Vec2 MousePosition() {
    return InputSystem::Get().MousePosition();
}
bool IsTouchMode() {
    return InputSystem::Get().IsTouchMode();
}

}  // namespace Input
}  // namespace Platform
