#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// The tuning of the on-foot camera. X is the shoulder offset, Y the pivot's height and Z the distance, in metres.
struct CameraValues {
    float turnSmooth = 0.1f;  ///< Seconds.
    float moveSpeed = 9.0f;   ///< The share of the way to the player that a second closes.
    float aimSpeed = 25.0f;
    float y_rotate_speed = 8.0f;  ///< Degrees for each unit of look input.
    float x_rotate_speed = 8.0f;
    float minAngle = -35.0f;
    float maxAngle = 35.0f;
    float normalZ = -3.0f;
    float normalX = 0.0f;
    float aimZ = -0.5f;
    float aimX = 0.0f;
    float normalY = 0.0f;
    float crouchY = 0.0f;
    float adaptSpeed = 9.0f;
    float scopeZ = 0.0f;
    float scopeX = 0.0f;
    float scopeY = 0.0f;
    float normalFOV = 60.0f;
    float scopeFOV = 20.0f;
};

}  // namespace Corvid
