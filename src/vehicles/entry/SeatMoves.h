#pragma once

#include "core/Prelude.h"
#include "platform/animation/Animator.h"

namespace Corvid {

// What the player, AI drivers and the taxi passenger all do at a vehicle's door.

inline constexpr int kDrivingLayer = 4;         ///< Of the person's animator.
inline constexpr float kDoorOpenYaw = 45.0f;    ///< For a left door; a right one opens the other way.
inline constexpr float kGlideSpeed = 3.0f;      ///< Metres a second.
inline constexpr float kGlideTurn = 250.0f;     ///< Degrees a second.
inline constexpr float kDoorPullTurn = 300.0f;  ///< Of a door being pulled open from outside.
inline constexpr float kBikeSeatDrop =
    0.75f;  ///< Metres that a rider's root is lower while he mounts than when seated.

/// One frame of moving and turning `person` towards `goal`. True once he is there.
inline bool Glide(Object& person, const Object& goal) {
    person.Place(MoveTowards(person.Position(), goal.Position(), kGlideSpeed * Time::Delta()),
                 RotateTowards(person.Rotation(), goal.Rotation(), kGlideTurn * Time::Delta()));
    return person.Position() == goal.Position() && person.Rotation() == goal.Rotation();
}

/// One frame of turning `part` towards a local yaw.
inline void Swing(Object& part, float yaw, float degreesPerSecond = kGlideTurn) {
    part.SetLocalRotation(RotateTowards(part.LocalRotation(), Quat::Yaw(yaw), degreesPerSecond * Time::Delta()));
}

/// Starts, from its beginning, the clip of `state` that `value` picks.
inline void PlaySeatMove(Animator& animator, AnimId parameter, float value, AnimId state) {
    animator.SetFloat(parameter, value);
    animator.CrossFade(state, 0.0f);
}

/// Takes `person` out of his seat's hierarchy and stands him upright.
inline void StandFree(Object& person) {
    person.SetParent(nullptr);
    person.SetRotation(person.Rotation().Levelled());
}

}  // namespace Corvid
