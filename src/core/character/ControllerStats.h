#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A character's speeds, in metres a second.
struct ControllerStats {
    float moveSpeed = 4.0f;
    float sprintSpeed = 6.0f;
    float crounhSpeed = 2.0f;
    float aimSpeed = 2.0f;
    float rotateSpeed = 8.0f;  ///< The share of the remaining turn that a second makes.
};

}  // namespace Corvid
