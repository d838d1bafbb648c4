#pragma once

#include <span>
#include <string_view>

#include "core/Prelude.h"
#include "vehicles/car/CarTuning.h"

namespace Corvid::Content {

enum class CarKind {
    Hatchback,
    Saloon,
    Sports,
    OffRoader,
    Pickup,
    Van,
    Taxi,
    CargoVan,
    Truck,
    Police,
    SwatVan,
    ArmyJeep,
    Arena,
    Gang
};

/// A kind of car as the road feels it. Its origin lies on the ground, midway between the axles. Lengths are metres.
struct CarHandling {
    CarKind kind;
    std::string_view name;
    float mass = 0.0f;  ///< Kilograms.
    Vec3 size;          ///< Width, height from the ground to the roof, and length, centred on the origin.
    float wheelbase = 0.0f;
    float track = 0.0f;
    float wheelRadius = 0.0f;
    CarTuning engine;

    /// Of a wheel at rest, in the order of CarPhysics::wheels.
    Vec3 WheelCentre(int wheel) const;
};

std::span<const CarHandling> AllCarHandling();
const CarHandling& HandlingOf(CarKind kind);

/// Makes `root` a car that drives but cannot be seen: a Body, two box colliders on the root itself, a child "Wheels"
/// with the wheel colliders, CarPhysics, CarEffects and CarCameraSettings. Each wheel's hub has one child, "Tyre", for
/// its model. Call it inside a template.
CarPhysics& BuildChassis(Object& root, const CarHandling& handling);

/// A bike as the road feels it. Its origin lies on the ground, midway between the wheels.
struct BikeHandling {
    float wheelbase = 1.5f;
    float wheelRadius = 0.33f;
    float power = 130.0f;
    float topSpeed = 140.0f;  ///< Km/h.
};

/// Makes `root` a bike that rides but cannot be seen; it still needs its AIVehicle. Models go on the objects that the
/// BikeControl names: `MainBody`, `bikeSteer` and the two wheels. Call it inside a template.
BikeControl& BuildBikeChassis(Object& root, const BikeHandling& handling = {});

}  // namespace Corvid::Content
