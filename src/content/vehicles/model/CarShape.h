#pragma once

#include <optional>

#include "content/vehicles/Handling.h"
#include "content/vehicles/model/Wheel.h"

namespace Corvid::Content {

/// What lies behind the last door.
enum class CarBack {
    Pillar,  ///< A broad pillar and a rear window.
    Glazed,  ///< Another side window, and a rear window.
    Blind,   ///< Panels.
    Bed,     ///< A cab's rear window, and an open load bed.
};

/// A kind of car as the eye sees it. Lengths are metres in the car's space.
struct CarShape {
    CarKind kind;

    /// The side profile below the windows, as (z, y) from the nose to the tail.
    std::vector<Vec2> belt;
    float sill = 0.2f;  ///< The height of the underside.
    Vec2 seat;          ///< The front seat points, as (z, y). The windscreen starts at their doors' hinges.

    struct Cabin {
        float height = 0.0f;
        float roofFront = 0.0f;  ///< These three are z.
        float roofRear = 0.0f;
        float deck = 0.0f;  ///< The foot of the rear window.
        float lean = 0.2f;  ///< How much narrower each side is at the roof.
    } cabin;

    CarBack back = CarBack::Pillar;
    bool rearDoors = false;
    float taper = 0.17f;  ///< The share of its width that the nose loses.
    bool rugged = false;  ///< Black arches and bumpers.
    WheelStyle wheel;
    std::optional<Color> livery;
};

const CarShape& ShapeOf(CarKind kind);

}  // namespace Corvid::Content
