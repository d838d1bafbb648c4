/*
 * Joins components to the input system while they are enabled. BeginFrame calls Feed on each live
 * binding after the key reports, and Feed turns key state into named values under the component's
 * own id. Pointer claims are just listed, for the input system to weigh.
 */
#include "platform/input/KeyBindings.h"

#include "platform/input/InputSystem.h"

namespace Platform {

void KeyBindings::OnEnable() {
    InputSystem::Get().bindings.Add(*this);
}

void KeyBindings::OnDisable() {
    InputSystem::Get().bindings.Remove(*this);
    // Nothing feeds these names any more, so what they hold would otherwise stay held.
    InputSystem::Get().Withdraw(Id());
}

void KeyBindings::Feed(InputSystem& input, Vec2 mouseMotion) const {
    const auto down = [&](const std::string& key) {
        return Input::Held(key) && (input.WantsPointerCaptured() || !key.starts_with("mouse"));
    };
    // Several keys may stand for one name, so sum them up before the name is set.
    for (const auto& binding : buttons) {
        // With two keys for one button, setting it entry by entry would let the idle key undo the
        // held one.
        const auto holds = [&](const ButtonKey& other) { return other.button == binding.button && down(other.key); };
        input.SetValue(binding.button, Id(), std::ranges::any_of(buttons, holds) ? 1.0f : 0.0f);
    }
    for (const auto& binding : axes) {
        int sum = 0;
        for (const auto& other : axes) {
            // Opposite keys cancel to 0; two positive keys give 2, which SetValue clamps.
            if (other.axis == binding.axis) sum += int{down(other.positive)} - int{down(other.negative)};
        }
        input.SetValue(binding.axis, Id(), static_cast<float>(sum));
    }
    if (!input.WantsPointerCaptured()) return;
    for (const auto& [xAxis, yAxis, perPixel] : motions) {
        input.AddMotion(xAxis, mouseMotion.x * perPixel);
        input.AddMotion(yAxis, mouseMotion.y * perPixel);
    }
}

void PointerClaim::OnEnable() {
    InputSystem::Get().claims.Add(*this);
}

void PointerClaim::OnDisable() {
    InputSystem::Get().claims.Remove(*this);
}

}  // namespace Platform
