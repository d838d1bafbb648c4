/*
 * Moves the content by drag, momentum and wheel, and holds it over the view. A drag moves the
 * content at once and also gathers in `dragged_`, from which `OnFrame` derives the velocity that
 * carries on after release. Speeds and drags are in screen pixels, and `MoveBy` converts them to
 * the units of the content's parent. `KeepCovered` runs after each move, and each frame as well,
 * so it also catches content or a view that changed size.
 */
#include "platform/ui/ScrollView.h"

#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

constexpr float kFriction = 4.0f;        ///< Per second.
constexpr float kFlingResponse = 20.0f;  ///< Per second: how fast the momentum follows the finger.
constexpr float kWheelSpeed = 4500.0f;   ///< Units a second for each unit of the wheel's axis.
constexpr float kRestSpeed = 2.0f;       ///< Pixels a second.

/// The move that brings the span of the content over that of the view. A shorter one goes to `rest`, from 0 to 1.
float Correction(float low, float high, float viewLow, float viewHigh, float rest) {
    const float spare = (viewHigh - viewLow) - (high - low);
    // Content from 20 to 320 over a view from 0 to 100 gives -20, which closes the gap at the low
    // end; from -50 to 250 it gives 0. Content 40 long in that view has 60 to spare, so a rest of
    // 1 puts its low end at 60.
    return spare >= 0.0f ? viewLow + spare * rest - low : Clamp(0.0f, viewHigh - high, viewLow - low);
}

}  // namespace

void ScrollView::OnEnable() {
    Widget& view = Self().Need<Widget>();
    view.touchable = view.clips = true;
    finger_.reset();
    velocity_ = dragged_ = {};
}

void ScrollView::OnFrame() {
    const float delta = Time::RealDelta();
    if (!content || delta <= 0.0f) return;
    // The wheel has one axis, so it works only where a single direction scrolls.
    if (horizontal != vertical && UiSystem::Get().IsHovered(Self())) {
        velocity_ += Vec2{1.0f, -1.0f} * (Input::Axis(Input::kMouseWheel) * kWheelSpeed * Canvas::ScreenScale());
    }
    if (finger_) {
        // Emptying `dragged_` each frame makes a finger that rests count as speed 0, so the
        // momentum dies away before it lifts.
        velocity_ = Lerp(velocity_, std::exchange(dragged_, {}) / delta, kFlingResponse * delta);
    } else if (velocity_.Length() > kRestSpeed) {
        MoveBy(velocity_ * delta);
        // The exponential makes the slowdown independent of the frame rate: after 0.25 s about 37%
        // of the speed is left.
        velocity_ *= std::exp(-kFriction * delta);
    }
    KeepCovered();
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    velocity_ = {};
}

void ScrollView::OnPointerDrag(const PointerEvent& pointer) {
    // The first finger to drag owns the view until it lifts, and drags by others are ignored.
    // While there is no owner, `value_or` yields the pointer's own id, so the test passes.
    if (!content || finger_.value_or(pointer.id) != pointer.id) return;
    finger_ = pointer.id;
    dragged_ += pointer.delta;
    MoveBy(pointer.delta);
}

void ScrollView::OnPointerUp(const PointerEvent& pointer) {
    if (finger_ == pointer.id) finger_.reset();
}

void ScrollView::MoveBy(Vec2 pixels) {
    const Vec2 move = pixels / content->ParentWidget()->Frame().PixelsPerUnit();
    MoveContent(content->Position() + Vec2{horizontal ? move.x : 0.0f, vertical ? move.y : 0.0f});
}

void ScrollView::MoveContent(Vec2 position) {
    content->SetPosition(position);
    KeepCovered();
}

void ScrollView::KeepCovered() {
    const Rect view = Self().Need<Widget>().ScreenBounds();
    const WidgetFrame frame = content->Frame();
    const Rect bounds = frame.ScreenBounds();
    // Short content rests in the middle when both directions scroll, otherwise at the left or the
    // top.
    const Vec2 rest = horizontal && vertical ? Vec2{0.5f, 0.5f} : Vec2{0.0f, 1.0f};
    const Vec2 move{horizontal ? Correction(bounds.min.x, bounds.max.x, view.min.x, view.max.x, rest.x) : 0.0f,
                    vertical ? Correction(bounds.min.y, bounds.max.y, view.min.y, view.max.y, rest.y) : 0.0f};
    if (move != Vec2{}) content->SetScreenPosition(frame.origin + move);
}

}  // namespace Platform
