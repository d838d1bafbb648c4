/*
 * Works out the frame from which a canvas is laid out, as a mapping from units to screen pixels. A
 * screen canvas is centred in the window and scaled to its size, while a world canvas is projected
 * through the front camera. Both kinds are listed in `UiSystem` while enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

constexpr float kFadeFrom = 0.8f;  ///< Of a world canvas's range.
constexpr float kNearest = 0.5f;   ///< Metres in front of the camera.

/// The one whose picture ends up on the screen.
const Camera* FrontCamera() {
    const Camera* front = nullptr;
    for (const Camera* camera : RenderSystem::Get().cameras.Items()) {
        // Cameras that render to a target never reach the screen. Among equal depths the later one
        // wins.
        if (!camera->target && (!front || camera->depth >= front->depth)) front = camera;
    }
    return front;
}

}  // namespace

Canvas::Canvas(int sortOrder) : order(sortOrder) {
    anchorMin = {};
    anchorMax = {1.0f, 1.0f};
    isCanvas_ = true;
}

float Canvas::ScreenScale() {
    const Vec2 screen = Application::ScreenSize();
    // A window of 1920 by 1080 gives min(1.5, 2) = 1.5. One of 600 by 800 gives 0.625, so the
    // canvas is 1280 units high. The lower limit keeps `RootFrame` from dividing by zero when the
    // window has no size.
    return std::max(std::min(screen.y / kHeight, screen.x / kLeastWidth), 1e-3f);
}

void Canvas::OnEnable() {
    UiSystem::Get().canvases.Add(*this);
}

void Canvas::OnDisable() {
    UiSystem::Get().canvases.Remove(*this);
}

WidgetFrame Canvas::RootFrame() const {
    const Vec2 middle = Application::ScreenSize() * 0.5f;
    const float scale = ScreenScale();
    return {{-middle / scale, middle / scale}, middle, {scale, 0.0f}, {0.0f, scale}};
}

float WorldCanvas::Presence() const {
    const Camera* camera = FrontCamera();
    if (!camera || camera->WorldToScreen(Self().Position()).z < kNearest) return 0.0f;
    // The interpolation runs backwards: with a range of 40 it is 0 at 40 m, 0.5 at 36 m and 1 at
    // 32 m.
    return InverseLerp(range, range * kFadeFrom, Distance(camera->Self().Position(), Self().Position()));
}

WidgetFrame WorldCanvas::RootFrame() const {
    const Camera* camera = FrontCamera();
    if (!camera) return {};
    // Both as they are drawn, or the label would judder against the scenery.
    const Vec3 seen = camera->Self().DrawnPose().ToInner(Self().DrawnPose().position);
    const Vec2 middle = Application::ScreenSize() * 0.5f;
    // Half the window's height spans tan(half the field of view) times the depth in metres. With
    // 1080 pixels, 60 degrees and 10 m that is 540 / 5.77, about 94 pixels a metre. The least
    // depth keeps the divisor above zero for a point at or behind the camera.
    const float pixelsPerMetre =
        middle.y / (std::tan(0.5f * camera->fieldOfView * kDegToRad) * std::max(seen.z, kNearest));
    const float scale = std::min(pixelsPerMetre * metresPerUnit, largestScale * ScreenScale());
    return {{}, middle + Vec2{seen.x, seen.y} * pixelsPerMetre, {scale, 0.0f}, {0.0f, scale}};
}

}  // namespace Platform
