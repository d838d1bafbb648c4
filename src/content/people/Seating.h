#pragma once

#include "platform/math/Pose.h"

/// The measures that people's clips and vehicles' models share. A person's root, which is between the soles when he
/// stands, is put on a seat point or on a handle's stand point. Sideways measures are those of a right-hand seat or
/// door: negate x on the left.
namespace Corvid::Content::Seating {

using namespace Platform;

// A seat of a car, boat, helicopter or tank. The seat point lies on the floor under the hips and faces forward.

inline constexpr Vec3 kHips{0.0f, 0.25f, 0.0f};
inline constexpr float kCushionTop = 0.14f;
inline constexpr float kBackrestAt = -0.17f;  ///< Its z at the cushion; it leans back by kRecline.
inline constexpr float kRecline = 16.0f;      ///< Degrees.
inline constexpr float kHeadTop = 1.15f;      ///< With a hat. The roof must be higher, at z from -0.3 to 0.
inline constexpr float kShoulderReach = 0.27f;
inline constexpr Vec3 kAnkle{0.12f, 0.1f, 0.68f};  ///< The toes reach 0.15 further.
inline constexpr Vec3 kWheelCentre{0.0f, 0.56f, 0.38f};
inline constexpr float kWheelRadius = 0.17f;

// A low car sinks its seat point, to 0.1 above the road at the least.

// A car's door. It is hinged at its front edge and opens by 45 degrees. The clips suit measures within about 0.15 m of
// these, and a floor up to 0.6 m high. The taxi's passenger uses door 2, which must be on the right.

inline constexpr float kFloorHeight = 0.25f;  ///< Of the seat point above the road.
inline constexpr float kDoorAside = 0.5f;     ///< From the seat point out to the door's skin.
inline constexpr float kDoorHinge = 0.75f;    ///< The door's two ends, as z from the seat point.
inline constexpr float kDoorRearEdge = -0.3f;
inline constexpr float kDoorHandleHeight = 0.88f;  ///< Above the road.

/// The stand point of a door: on the road, behind the door's swing, and facing the car. `seat` is in the car's space.
inline Pose StandPoint(Vec3 seat, bool left, float roadHeight = 0.0f) {
    const float side = left ? -1.0f : 1.0f;
    return At({seat.x + side * (kDoorAside + 0.5f), roadHeight, seat.z + kDoorRearEdge - 0.18f}, side * -90.0f);
}

// A bike. The seat point lies exactly kBikeDrop above the road, under the hips, and faces forward.

inline constexpr float kBikeDrop = 0.75f;
inline constexpr float kSaddleTop = 0.05f;  ///< This and the next three are measured from the seat point.
inline constexpr Vec3 kBikeHips{0.0f, 0.16f, 0.0f};
inline constexpr Vec3 kBikeGrip{0.3f, 0.32f, 0.62f};
inline constexpr Vec3 kBikeAnkle{0.24f, -0.33f, 0.05f};  ///< The peg is 0.09 lower and 0.06 further on.
inline constexpr float kBikeAside = 0.55f;

/// A bike's stand point: on the road, beside the saddle, and facing forward.
inline Pose BikeStandPoint(Vec3 seat, bool left) {
    return At(seat + Vec3{left ? -kBikeAside : kBikeAside, -kBikeDrop, 0.0f});
}

}  // namespace Corvid::Content::Seating
