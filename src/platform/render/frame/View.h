#pragma once

#include <array>

#include "platform/math/Bounds.h"
#include "platform/render/Camera.h"

namespace Platform {

/// Bounds that every view overlaps.
inline constexpr Bounds kEverywhere = Bounds::Around(kZero, kOne * 1e6f);

/// Sixteen numbers, column by column.
using Matrix = std::array<float, 16>;

/// The piece of space that a picture shows.
class View {
public:
    View(const Camera& camera, const Pose& eye);

    /// A square box that reaches `halfDepth` before and behind `centre`, as the sun sees it.
    View(const Pose& centre, float halfSize, float halfDepth);

    const Pose& Eye() const { return eye_; }
    bool IsOrthographic() const { return orthographic_; }

    bool Overlaps(const Bounds& bounds) const {
        return !bounds.IsEmpty() && Overlaps(bounds.Centre(), bounds.HalfSize());
    }

    bool Overlaps(Vec3 centre, Vec3 halfSize) const {
        const Vec3 offset = centre - eye_.position;
        for (const Plane& plane : planes_) {
            if (Dot(plane.inward, offset) + Dot(plane.reach, halfSize) + plane.offset < 0.0f) return false;
        }
        return true;
    }

    float DistanceTo(const Bounds& bounds) const { return Distance(bounds.Nearest(eye_.position), eye_.position); }

    /// Metres within which a layer is drawn: infinite when only the far plane ends it, and 0 when it is masked out.
    float Range(int layer) const;

    /// How much nearer things look than through an ordinary lens; at least 1.
    float Zoom() const;

    /// Pixels from the bottom left, and in z the metres in front of the eye.
    Vec3 ToScreen(Vec3 point) const;

    /// To clip space from world positions that count from `origin`.
    Matrix ClipFrom(Vec3 origin) const;

private:
    struct Plane {
        Vec3 inward;
        Vec3 reach;           ///< `inward` without its signs.
        float offset = 0.0f;  ///< Of the eye from the plane.
    };

    void MakePlanes();

    const Camera* camera_ = nullptr;
    Pose eye_;
    Vec2 pixels_;
    Vec2 half_;  ///< Half the picture's size: in metres, or in perspective one metre ahead.
    float near_;
    float far_;
    bool orthographic_;
    std::array<Plane, 6> planes_;
};

}  // namespace Platform
