#pragma once

#include "content/vehicles/Vehicles.h"
#include "content/vehicles/model/Finish.h"

// The models of everything that is not a car, each in its vehicle's space unless a comment says otherwise.
namespace Corvid::Content {

struct BikeModel {
    static constexpr Vec3 kSeat{0.0f, 0.75f, -0.25f};
    static constexpr Vec3 kExhaust{0.2f, 0.45f, -0.98f};
    static constexpr Vec3 kTailLamp{0.0f, 0.82f, -1.02f};

    MeshData frame;
    MeshData fork;   ///< All that turns with the handlebar.
    MeshData wheel;  ///< About its hub.
};
BikeModel ModelBike(BikeKind kind, const BikeHandling& handling);

struct AircraftModel {
    MeshData airframe;
    MeshData rotor;      ///< About its hub; it turns about y.
    MeshData tailRotor;  ///< About its hub; it turns about x.
    Vec3 rotorHub, tailHub;
    Vec3 seat;    ///< Of the helicopter.
    Vec3 muzzle;  ///< Of the gunship's right gun.
};
AircraftModel ModelHelicopter();
AircraftModel ModelGunship();

struct TankModel {
    static constexpr Vec3 kSize{3.3f, 1.5f, 6.0f};     ///< Of the hull.
    static constexpr Vec3 kTurret{0.0f, 1.5f, -0.2f};  ///< On the hull.
    static constexpr Vec3 kMount{0.0f, 0.45f, 1.15f};  ///< On the turret.
    static constexpr float kBarrel = 3.5f;

    MeshData hull;
    MeshData turret;  ///< About kTurret.
    MeshData gun;     ///< About kMount, pointing forward.
};
TankModel ModelTank();
MeshData ModelShell();

inline constexpr Vec3 kBoatSeat{-0.42f, 0.22f, -0.35f};
inline constexpr Vec3 kBoatSize{2.2f, 1.1f, 6.0f};
MeshData ModelBoat();

/// The trailer's measures, from its coupling.
struct TrailerSize {
    static constexpr float kFront = 0.5f;
    static constexpr float kRear = -7.4f;
    static constexpr float kAxle = -5.6f;
    static constexpr float kWidth = 2.45f;
    static constexpr float kHeight = 2.3f;
};
MeshData ModelTrailer();

}  // namespace Corvid::Content
