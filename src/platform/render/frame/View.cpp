/*
 * Describes what a camera or a free-standing square box sees, as an eye, half sizes and six inward
 * planes that Overlaps tests. Both constructors set the half sizes and depths before MakePlanes
 * derives the planes from them. A view made from a camera keeps a pointer to it, which Range reads
 * later, so the camera must outlive the view.
 */
#include "platform/render/frame/View.h"

namespace Platform {
namespace {

constexpr float kOrdinaryHalfHeight = 0.45f;  ///< About 48 degrees.

}  // namespace

View::View(const Camera& camera, const Pose& eye)
    : camera_(&camera),
      eye_{eye.position, eye.rotation},
      pixels_(camera.PixelSize()),
      near_(camera.nearPlane),
      far_(camera.farPlane),
      orthographic_(camera.orthographicSize > 0.0f) {
    const float halfAngle = 0.5f * Clamp(camera.fieldOfView, 0.1f, 179.0f) * kDegToRad;
    half_.y = orthographic_ ? camera.orthographicSize : std::tan(halfAngle);
    half_.x = half_.y * std::max(pixels_.x, 1.0f) / std::max(pixels_.y, 1.0f);
    MakePlanes();
}

View::View(const Pose& centre, float halfSize, float halfDepth)
    : eye_(centre), half_{halfSize, halfSize}, near_(-halfDepth), far_(halfDepth), orthographic_(true) {
    MakePlanes();
}

void View::MakePlanes() {
    const Vec3 forward = eye_.Forward();
    const auto plane = [](Vec3 inward, float offset) { return Plane{inward, Max(inward, -inward), offset}; };
    const auto side = [&](Vec3 inward, float half) {
        // In perspective the side planes run through the eye, so their offset is 0. With a half of
        // 1 the inward vector leans 45 degrees forward, and a point 3 metres aside and 3 ahead
        // lies just on the plane.
        return orthographic_ ? plane(inward, half) : plane((inward + forward * half).Normalized(), 0.0f);
    };
    planes_ = {side(eye_.Right(), half_.x), side(-eye_.Right(), half_.x), plane(forward, -near_),
               side(eye_.Up(), half_.y),    side(-eye_.Up(), half_.y),    plane(-forward, far_)};
}

float View::Range(int layer) const {
    if (!camera_) return kInfinity;
    if (!Includes(camera_->cullingMask, layer)) return 0.0f;
    const float distance = camera_->cullDistances[layer];
    return distance > 0.0f && layer != Camera::kBackLayer ? distance : kInfinity;
}

float View::Zoom() const {
    // A half height of 0.225 gives a zoom of 2; lenses wider than the ordinary one stay at 1.
    return orthographic_ ? 1.0f : std::max(kOrdinaryHalfHeight / half_.y, 1.0f);
}

Vec3 View::ToScreen(Vec3 point) const {
    const Vec3 local = eye_.ToInner(point);
    // The sign is kept, so points behind the eye come out mirrored, and callers must check the
    // returned z.
    const float depth = orthographic_ ? 1.0f : Sign(local.z) * std::max(std::abs(local.z), 1e-5f);
    return {(0.5f + 0.5f * local.x / (half_.x * depth)) * pixels_.x,
            (0.5f + 0.5f * local.y / (half_.y * depth)) * pixels_.y, local.z};
}

Matrix View::ClipFrom(Vec3 origin) const {
    Matrix matrix{};
    const auto setRow = [&](int row, Vec3 axis, float constant) {
        for (int column = 0; column < 3; ++column) matrix[column * 4 + row] = axis[column];
        // The two positions are subtracted before anything is multiplied, so an origin near the
        // eye keeps large world coordinates from eating up the precision of a float.
        matrix[12 + row] = Dot(axis, origin - eye_.position) + constant;
    };
    const float depth = far_ - near_;
    setRow(0, eye_.Right() / half_.x, 0.0f);
    setRow(1, eye_.Up() / half_.y, 0.0f);
    if (orthographic_) {
        setRow(2, eye_.Forward() * (2.0f / depth), -(far_ + near_) / depth);
        setRow(3, kZero, 1.0f);
    } else {
        // After the division by w, which is the distance ahead, near_ lands on -1 and far_ on 1.
        setRow(2, eye_.Forward() * ((far_ + near_) / depth), -2.0f * far_ * near_ / depth);
        setRow(3, eye_.Forward(), 0.0f);
    }
    return matrix;
}

}  // namespace Platform
