/*
 * Turns a frame's pointer changes into calls on components. A press starts a Grip, moves can hand
 * it from one holder to another, and a lift ends it, perhaps with a click. Events climb from an
 * object to its ancestors until one takes them. Shortcuts run after the pointers, and hovering is
 * worked out last, so it reflects what the handlers did.
 */
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shortcut.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

using Phase = PointerChange::Phase;

constexpr float kDragThreshold = 12.0f;  ///< Units that a finger moves before a list takes it from a button.

struct PointerHook {
    Hook hook;
    void (Component::*call)(const PointerEvent&);
};

constexpr PointerHook kPress{Hook::PointerDown, &Component::OnPointerDown};
constexpr PointerHook kLift{Hook::PointerUp, &Component::OnPointerUp};
constexpr PointerHook kClick{Hook::PointerClick, &Component::OnPointerClick};
constexpr PointerHook kDrag{Hook::PointerDrag, &Component::OnPointerDrag};

/// Whether a component of `object` took it.
bool Offer(Object& object, const PointerHook& kind, const PointerEvent& event) {
    bool taken = false;
    object.Notify([&](Component& component) {
        if (!component.IsLive() || !component.Wants(kind.hook)) return;
        (component.*kind.call)(event);
        // Asked again after the call: a component that stopped wanting the hook while handling it
        // has not taken the event, and Bubble goes on to the parent.
        taken |= component.Wants(kind.hook);
    });
    return taken;
}

/// Offers it to `object` and then to each ancestor, and gives the one that took it.
Object* Bubble(Object* object, const PointerHook& kind, const PointerEvent& event) {
    while (object && !Offer(*object, kind, event)) object = object->Parent();
    return object;
}

bool IsRefused(const Object& object) {
    const Button* button = object.Get<Button>();
    return button && !button->interactable;
}

}  // namespace

void UiSystem::Update() {
    const InputSystem& input = InputSystem::Get();
    for (const PointerChange& change : input.PointerChanges()) {
        // Repeated for each change, because the handlers of the one before may have deactivated an
        // owner. It has to precede the search below, since erasing moves the elements.
        std::erase_if(grips_, [](const Grip& grip) {
            const Ref<Object>& owner = grip.holder ? grip.holder : grip.touched;
            return !owner || !owner->IsActive();
        });
        const auto grip = std::ranges::find(grips_, change.id, &Grip::id);
        if (change.phase == Phase::Down) {
            Press(change);
        } else if (grip != grips_.end() && change.phase == Phase::Move) {
            Move(*grip, change.position);
        } else if (grip != grips_.end()) {
            Lift(*grip, change);
            grips_.erase(grip);
        }
    }
    RunShortcuts();

    const bool pointing = !input.IsTouchMode() && !input.WantsPointerCaptured();
    const Widget* hovered = pointing ? WidgetAt(input.MousePosition()) : nullptr;
    hovered_ = hovered ? &hovered->Self() : nullptr;
}

void UiSystem::Press(const PointerChange& change) {
    const Widget* widget = WidgetAt(change.position);
    if (!widget) return;
    Object& touched = widget->Self();
    Object* holder = Bubble(&touched, kPress, {change.id, change.position});
    // Kept even when nothing took the press, so that a later drag or click can still find a taker.
    grips_.push_back({change.id, touched, holder, change.position, change.position});
}

void UiSystem::Move(Grip& grip, Vec2 position) {
    const PointerEvent event{grip.id, position, position - std::exchange(grip.last, position)};
    // Measured from the start, not along the path. At a screen scale of 2 the threshold is 24
    // pixels.
    const bool far = Distance(position, grip.start) > kDragThreshold * Canvas::ScreenScale();
    Object* taker = grip.holder && Offer(*grip.holder, kDrag, event) ? grip.holder.Get() : nullptr;
    // The holder is offered drags from the first move, but others only beyond the threshold. So a
    // list gets the drag from a button inside it once the finger has clearly moved.
    if (!taker && far) taker = Bubble(grip.touched.Get(), kDrag, event);
    if (!taker) return;

    // Reached only when something took the drag; a long move that nobody wants leaves the click
    // possible. Once lost, the click stays lost, even if the finger returns.
    grip.clickable &= !far;
    const Ref<Object> loser = std::exchange(grip.holder, taker);
    // The former holder gets a lift, so that it does not stay pressed, but no click.
    if (loser && loser != taker) Offer(*loser, kLift, event);
}

void UiSystem::Lift(const Grip& grip, const PointerChange& change) {
    const PointerEvent event{grip.id, change.position, change.position - grip.last};
    const Widget* under = WidgetAt(change.position);
    // Found before the lift is sent, as its handlers may move or hide widgets.
    const bool stillOn = under && grip.touched && under->Self().IsWithin(*grip.touched);
    Bubble(grip.holder ? grip.holder.Get() : grip.touched.Get(), kLift, event);
    // Starts from the touched object, not the holder, which a drag may have changed. A phase other
    // than Up ends the grip without a click.
    if (change.phase == Phase::Up && grip.clickable && stillOn) Bubble(grip.touched.Get(), kClick, event);
}

/// One key press clicks one widget at most, and at most one is clicked in a frame.
void UiSystem::RunShortcuts() {
    if (std::ranges::none_of(shortcuts.Items(), &Shortcut::IsPressed)) return;
    FindTargets();
    // A copy, because IsReachable refills targets_ during the loop.
    const std::vector<Target> targets = targets_;
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        const Widget& widget = *target->widget;
        const Shortcut* shortcut = widget.Self().Get<Shortcut>();
        if (!shortcut || !shortcut->IsLive() || !shortcut->IsPressed()) continue;
        // A disabled button or a covered widget does not use up the key; the search goes on to
        // those behind it.
        if (IsRefused(widget.Self()) || !IsReachable(widget)) continue;
        Bubble(&widget.Self(), kClick, {InputSystem::kMouseId, widget.ScreenCentre()});
        return;
    }
}

}  // namespace Platform
