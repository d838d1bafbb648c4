#pragma once

#include "content/people/model/Skeleton.h"
#include "platform/math/Pose.h"

namespace Corvid::Content {

inline constexpr float kFistAheadPitch = -90.0f;

/// Turns a hanging hand until it points ahead with its thumb up.
inline Quat FistAhead() {
    return Quat::Euler(kFistAheadPitch, 0.0f, 0.0f);
}

/// Where a hand closes on something, and its Euler angles from FistAhead.
struct Grip {
    Vec3 at;
    Vec3 turn;

    Pose AsPose() const { return {at, Quat::Euler(turn)}; }

    /// The pose of the hand's bone.
    Pose Wrist(const BodySide& side) const { return AsPose() * Pose{{}, FistAhead()} * Pose{-side(Rest::kPalm)}; }
};

// The left hand's turns on a gun.
inline constexpr Vec3 kOnPost{0.0f, 28.0f, 0.0f};
inline constexpr Vec3 kUnderBarrel{-12.0f, 40.0f, 62.0f};
inline constexpr Vec3 kOverHandle{25.0f, 60.0f, -70.0f};

/// How one type of gun is handled. A gun's origin is the middle of its grip, and it points along +z.
struct Handling {
    Grip held;     ///< The right hand, in the model's space.
    Grip aimed;    ///< Likewise, aiming straight ahead.
    Grip support;  ///< The left hand, on a typical gun of the type.
    float blade;   ///< Degrees by which the left shoulder leads while aiming.
};

/// In the order of WeaponType, from the pistol on.
inline constexpr Handling kHandlings[] = {
    {{{0.19f, 1.31f, 0.29f}, {-52.0f, 14.0f, 0.0f}},
     {{0.11f, 1.44f, 0.57f}},
     {{-0.026f, -0.018f, 0.008f}, kOnPost},
     10.0f},
    {{{0.11f, 1.08f, 0.24f}, {-33.0f, -72.0f, 0.0f}},
     {{0.15f, 1.34f, 0.27f}},
     {{0.0f, 0.03f, 0.25f}, kUnderBarrel},
     38.0f},
    {{{0.2f, 1.0f, 0.19f}, {4.0f, -62.0f, 0.0f}}, {{0.24f, 1.05f, 0.06f}}, {{0.0f, 0.12f, 0.27f}, kOverHandle}, 42.0f},
    {{{0.12f, 1.03f, 0.25f}, {-18.0f, -66.0f, 0.0f}}, {{0.19f, 1.38f, 0.25f}}, {{0.0f, 0.0f, 0.19f}, kOnPost}, 30.0f},
    {{{0.15f, 1.04f, 0.22f}, {-14.0f, -68.0f, 0.0f}}, {{0.19f, 1.12f, 0.14f}}, {{0.0f, 0.0f, 0.26f}, kOnPost}, 42.0f},
};

/// About where the aim pivot is, in the model's space, while aiming.
inline constexpr Vec3 kAimPivot{0.042f, 1.38f, 0.02f};

}  // namespace Corvid::Content
