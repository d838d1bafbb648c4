/*
 * Zooms the content by easing its scale towards the target _currentZoom, which buttons, wheel and
 * pinch set through SetZoom. OnLateFrame reads the input, raises the target to what covers the
 * view, then moves the scale part of the way. During a pinch the overridden MoveContent drops
 * pans, while the class's own moves call the base version and so get past that block.
 */
#include "core/minimap/PinchOfZoom.h"

#include "core/hub/GameManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"

namespace Corvid {
namespace {

constexpr float kOpeningZoom = 1.4f;
constexpr float kZoomTolerance = 0.001f;

}  // namespace

void PinchOfZoom::DefaultPivot(const Camera& cam) {
    _currentZoom = std::max(kOpeningZoom, CoverZoom());
    content->Self().SetLocalScale(kOne * _currentZoom);
    const Vec2 pixels = cam.PixelSize();
    // Avoids a division by zero; the zoom is already set by then, and the pivot stays as it was.
    if (pixels.x == 0.0f || pixels.y == 0.0f) return;
    const Vec3 player = cam.WorldToScreen(GameManager::instance->player->Position());
    content->pivot = {player.x / pixels.x, player.y / pixels.y};
    ScrollView::MoveContent({});
}

void PinchOfZoom::MapBigger(bool bigger) {
    SetZoom(_currentZoom * (bigger ? 2.0f : 0.5f));
}

void PinchOfZoom::SetZoom(float zoom) {
    const float least = CoverZoom();
    // The covering zoom outranks both limits: if the view needs 2.0 and _maxZoom is 1.8, both
    // bounds become 2.0.
    _currentZoom = Clamp(zoom, std::max(_minZoom, least), std::max(_maxZoom, least));
}

float PinchOfZoom::CoverZoom() const {
    const Vec2 view = Self().Need<Widget>().Size();
    const Vec2 picture = content->Size();
    if (picture.x <= 0.0f || picture.y <= 0.0f) return 0.0f;
    return std::max(view.x / picture.x, view.y / picture.y);
}

void PinchOfZoom::MoveContent(Vec2 position) {
    if (!blockPan) ScrollView::MoveContent(position);
}

void PinchOfZoom::OnLateFrame() {
    const std::size_t fingers = Input::Touches().size();
    if (fingers == 2) Pinch();
    // Set after Pinch, which reads the previous frame's value to tell a new pinch from a running
    // one.
    _isPinching = fingers == 2;
    blockPan = _isPinching || (blockPan && fingers > 0);
    if (const float wheel = Input::Axis(Input::kMouseWheel); wheel != 0.0f) ZoomAboutPointer(wheel);
    // The window may have changed its shape under the open map.
    _currentZoom = std::max(_currentZoom, CoverZoom());

    const float scale = content->Self().LocalScale().x;
    if (std::abs(scale - _currentZoom) <= kZoomTolerance) return;
    content->Self().SetLocalScale(kOne * Lerp(scale, _currentZoom, _zoomLerpSpeed * Time::RealDelta()));
    ScrollView::MoveContent(content->Position());
}

void PinchOfZoom::Pinch() {
    const float distance = Distance(Input::Touches()[0].position, Input::Touches()[1].position);
    if (!_isPinching) {
        _startPinchDist = distance;
        _startPinchZoom = _currentZoom;
    }
    // Fingers that spread from 100 to 120 pixels at zoom 1.4 ask for 1.4 * 120 / 100 = 1.68.
    // Fingers that began on one spot give no ratio.
    if (_startPinchDist > 0.0f) SetZoom(_startPinchZoom * distance / _startPinchDist);
}

/// Moves the pivot under the pointer without moving the picture.
void PinchOfZoom::ZoomAboutPointer(float wheel) {
    const Widget* under = UiSystem::Get().WidgetAt(Input::MousePosition());
    if (!under || !under->Self().IsWithin(Self())) return;
    SetZoom(_currentZoom * (1.0f + wheel * _mouseWheelSensitivity));
    const Vec2 local = content->ToLocal(Input::MousePosition());
    const Vec2 size = content->Size();
    // The two shifts cancel out: at scale 1.4, a point 50 units off the pivot in a picture 500
    // wide moves the pivot by 0.1 and the position by 70.
    content->pivot += Vec2{local.x / size.x, local.y / size.y};
    content->SetPosition(content->Position() + local * content->Self().LocalScale().x);
}

}  // namespace Corvid
