/*
 * Works out what a camera sees and keeps it on the render system's list while enabled. InView goes
 * through ViewNow, which holds one view and compares its inputs to know when to rebuild it.
 * WorldToScreen instead builds a fresh view from the drawn pose on each call.
 */
#include "platform/render/Camera.h"

#include <bit>

#include "platform/app/Application.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/frame/View.h"
#include "platform/time/Time.h"

namespace Platform {

Camera::Camera() = default;
Camera::~Camera() = default;

Vec2 Camera::PixelSize() const {
    if (!target) return Application::ScreenSize();
    return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
}

bool Camera::InView(const Bounds& bounds) const {
    return ViewNow().Overlaps(bounds);
}

const View& Camera::ViewNow() const {
    const Pose& eye = Self().WorldPose();
    const Vec2 pixels = PixelSize();
    const std::array numbers{eye.position.x, eye.position.y, eye.position.z,  eye.rotation.x, eye.rotation.y,
                             eye.rotation.z, eye.rotation.w, pixels.x,        pixels.y,       nearPlane,
                             farPlane,       fieldOfView,    orthographicSize};
    // Comparing bits lets even a NaN equal itself, so it forces no rebuild on each call. The cast
    // compiles only while the count here, 3 + 4 + 2 + 4 = 13, matches Setting.
    const auto setting = std::bit_cast<Setting>(numbers);
    if (!view_ || setting != viewSetting_) {
        // This destroys the old view, so a reference from an earlier call must not be kept across
        // a change.
        view_ = std::make_unique<View>(*this, eye);
        viewSetting_ = setting;
    }
    return *view_;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return View(*this, Self().DrawnPose()).ToScreen(point);
}

void Camera::RenderNow() {
    if (target && Painter::Exists()) Painter::Get().DrawTarget(*this);
}

void Camera::OnEnable() {
    RenderSystem::Get().cameras.Add(*this);
}

void Camera::OnDisable() {
    RenderSystem::Get().cameras.Remove(*this);
}

void ShakeCamera(const Shake& shake) {
    RenderSystem::Get().shaker.Add(shake, Time::Now());
}

}  // namespace Platform
