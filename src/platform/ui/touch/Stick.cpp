/*
 * Turns the offset of a finger from its landing point into two axis values of at most 1 in length,
 * moving the optional base and knob to match.
 */
#include "platform/ui/touch/Stick.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Widget.h"

namespace Platform {
namespace {

constexpr float kDeadZone = 0.08f;  ///< Of the radius: a resting thumb is never quite still.

}  // namespace

void Stick::OnTouch(Vec2 point) {
    centre_ = point;
    if (!base) return;
    home_ = base->Position();
    base->SetScreenPosition(Self().Need<Widget>().ToScreen(point));
}

void Stick::OnSlide(Vec2 point, Vec2) {
    Vec2 deflection = (point - centre_) / radius;
    if (yAxis.empty()) deflection.y = 0.0f;
    if (deflection.Length() > 1.0f) deflection = deflection.Normalized();
    if (knob) knob->SetPosition(deflection * radius);
    // Comes after the knob is placed, so the knob follows even small moves; with a radius of 70
    // the axes stay at zero within 5.6 units.
    if (deflection.Length() < kDeadZone) deflection = {};
    InputSystem::Get().SetValue(xAxis, Id(), deflection.x);
    InputSystem::Get().SetValue(yAxis, Id(), deflection.y);
}

void Stick::OnLift() {
    if (knob) knob->SetPosition({});
    // Emptying home_ keeps a second lift from moving the base again.
    if (base && home_) base->SetPosition(*std::exchange(home_, std::nullopt));
}

}  // namespace Platform
