#include "platform/render/Camera.h"

#include "platform/app/Application.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/frame/View.h"
#include "platform/time/Time.h"

namespace Platform {

Vec2 Camera::PixelSize() const {
    if (!target) return Application::ScreenSize();
    return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
}

bool Camera::InView(const Bounds& bounds) const {
    return View(*this, Self().WorldPose()).Overlaps(bounds);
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
