#include "content/vehicles/Handling.h"

#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/car/CarEffects.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/models/BikeControl.h"
#include "vehicles/models/Skidmarks.h"

namespace Corvid::Content {
namespace {

using enum CarKind;
using enum CarTuning::Drive;

// clang-format off
constexpr CarHandling kCars[] = {
    // kind     name          kg    width  height length  base   track  wheel   drive  kW   km/h gears grip   brakes lock
    {Hatchback, "Hatchback",  1050, {1.75f, 1.50f, 3.8f}, 2.40f, 1.50f, 0.32f, {Front,  72, 150, 5, 1.40f, 1.15f, 38}},
    {Saloon,    "Saloon",     1350, {1.85f, 1.45f, 4.6f}, 2.75f, 1.58f, 0.34f, {Rear,  108, 170, 5, 1.38f, 1.15f, 37}},
    {Sports,    "Sports",     1250, {1.95f, 1.30f, 4.4f}, 2.60f, 1.66f, 0.34f, {All,   205, 220, 6, 1.60f, 1.40f, 36}},
    {OffRoader, "Off-roader", 1850, {1.95f, 1.85f, 4.5f}, 2.70f, 1.66f, 0.42f, {All,   130, 155, 5, 1.32f, 1.10f, 37}},
    {Pickup,    "Pickup",     1800, {1.95f, 1.78f, 5.1f}, 3.10f, 1.66f, 0.40f, {Rear,  122, 150, 5, 1.30f, 1.05f, 39}},
    {Van,       "Van",        1900, {1.95f, 2.05f, 4.8f}, 2.95f, 1.68f, 0.36f, {Front, 108, 140, 5, 1.30f, 1.05f, 39}},
    {Taxi,      "Taxi",       1400, {1.85f, 1.48f, 4.6f}, 2.75f, 1.58f, 0.34f, {Rear,  115, 165, 5, 1.40f, 1.20f, 38}},
    {CargoVan,  "Cargo van",  2500, {2.10f, 2.55f, 5.5f}, 3.30f, 1.80f, 0.39f, {Rear,  128, 130, 5, 1.27f, 1.00f, 40}},
    {Truck,     "Truck",      5000, {2.45f, 3.00f, 6.2f}, 3.70f, 2.05f, 0.50f, {Rear,  205, 120, 6, 1.22f, 0.90f, 42}},
    {Police,    "Police",     1500, {1.88f, 1.48f, 4.7f}, 2.80f, 1.60f, 0.34f, {All,   160, 190, 5, 1.48f, 1.25f, 38}},
    {SwatVan,   "SWAT van",   3000, {2.15f, 2.40f, 5.4f}, 3.25f, 1.84f, 0.43f, {All,   190, 145, 5, 1.30f, 1.05f, 40}},
    {ArmyJeep,  "Army jeep",  2100, {2.10f, 1.90f, 4.6f}, 2.90f, 1.80f, 0.44f, {All,   150, 145, 5, 1.35f, 1.10f, 38}},
    {Arena,     "Arena",      1300, {1.90f, 1.40f, 4.4f}, 2.65f, 1.64f, 0.37f, {All,   140, 140, 4, 1.42f, 1.25f, 40}},
    {Gang,      "Coupe",      1500, {1.95f, 1.36f, 4.9f}, 2.85f, 1.66f, 0.35f, {Rear,  150, 185, 4, 1.40f, 1.20f, 38}},
};
// clang-format on

// Of a car, as shares of its wheels' radius.
constexpr float kTravel = 0.55f;
constexpr float kClearance = 0.85f;  ///< Under its collider: more than the model's, so that no kerb or ramp catches it.
constexpr float kWaist = 2.8f;

/// The centre of mass lies this much lower than the height at which full grip would just lift the inner wheels.
constexpr float kRollMargin = 0.62f;
constexpr float kDampingRatio = 0.5f;
constexpr float kWheelMassShare = 0.025f;
constexpr Vec3 kCabinShare{0.85f, 1.0f, 0.55f};
constexpr float kPaintFriction = 0.25f;  ///< A car scrapes along a wall instead of sticking to it.
constexpr float kSkidFromSlip = 0.22f;

// Metres. The truck's bed is low enough to back under a trailer, and its cab leaves the trailer room to swing.
constexpr float kTruckBed = 1.0f;
constexpr float kTruckCab = 3.5f;

void AddBox(Object& root, Vec3 size, float bottom, float top, float ahead = 0.0f) {
    root.Add<BoxCollider>({.size = size.WithY(top - bottom), .centre = {0.0f, 0.5f * (bottom + top), ahead}})
        .SetFriction(kPaintFriction);
}

/// The car's weight takes up half of the spring's travel.
WheelCollider& AddWheel(Object& parent, const CarHandling& car, Vec3 centre) {
    const float travel = kTravel * car.wheelRadius;
    const float carried = car.mass / 4.0f;
    auto& wheel = parent.AddChild("Wheel", At(centre + kUp * (0.5f * travel))).Add<WheelCollider>();
    wheel.radius = car.wheelRadius;
    wheel.mass = kWheelMassShare * car.mass;
    wheel.suspensionDistance = travel;
    wheel.spring = carried * Physics::kGravity / (0.5f * travel);
    wheel.damper = 2.0f * kDampingRatio * std::sqrt(wheel.spring * carried);
    wheel.Self().Add<WheelSkidmarks>().startSlipValue = kSkidFromSlip;
    return wheel;
}

}  // namespace

Vec3 CarHandling::WheelCentre(int wheel) const {
    return {(wheel % 2 == 0 ? -0.5f : 0.5f) * track, wheelRadius, (wheel < 2 ? 0.5f : -0.5f) * wheelbase};
}

std::span<const CarHandling> AllCarHandling() {
    return kCars;
}

const CarHandling& HandlingOf(CarKind kind) {
    return *std::ranges::find(kCars, kind, &CarHandling::kind);
}

CarPhysics& BuildChassis(Object& root, const CarHandling& handling) {
    root.SetLayer(Layer::kVehicles);
    root.tag = Tag::kVehicle;
    root.Add<Body>({.mass = handling.mass, .angularDrag = 0.3f, .swept = true});
    const bool truck = handling.kind == Truck;
    const float waist = truck ? kTruckBed : kWaist * handling.wheelRadius;
    const Vec3 cabin = truck ? handling.size.WithZ(kTruckCab) : Scale(handling.size, kCabinShare);
    AddBox(root, handling.size, kClearance * handling.wheelRadius, waist);
    AddBox(root, cabin, waist, handling.size.y, truck ? 0.5f * (handling.size.z - cabin.z) : 0.0f);

    auto& car = root.Add<CarPhysics>();
    car.tuning = handling.engine;
    car.centreOfMass =
        root.AddChild("Centre of mass", At(kUp * (kRollMargin * 0.5f * handling.track / car.tuning.grip)));
    Object& wheels = root.AddChild("Wheels");
    wheels.SetLayer(Layer::kWheels);
    for (int i = 0; i < 4; ++i) {
        car.wheels[i] = {AddWheel(wheels, handling, handling.WheelCentre(i)),
                         root.AddChild("Hub", At(handling.WheelCentre(i)))};
        car.wheels[i].hub->AddChild("Tyre");
    }
    car.rearLeftWheel = car.wheels[2].hub->Child(0);
    car.rearRightWheel = car.wheels[3].hub->Child(0);

    root.Add<CarEffects>();
    auto& view = root.Add<CarCameraSettings>();
    view.distance = 0.5f * handling.size.z + 1.3f * handling.size.y + 2.5f;
    view.height = 1.2f * handling.size.y + 0.8f;
    return car;
}

BikeControl& BuildBikeChassis(Object& root, const BikeHandling& handling) {
    // The model's fixed brake torques and air forces call for a machine far heavier than a real one.
    constexpr float kMass = 800.0f;
    constexpr float kBikeTravel = 0.2f;
    root.SetLayer(Layer::kVehicles);
    root.tag = Tag::kVehicle;
    root.Add<Body>({.mass = kMass, .swept = true});
    // Low, with the weight forward: pushing against a wall, the back tyre would otherwise lever it over.
    AddBox(root, {0.46f, 0.0f, handling.wheelbase + 1.5f * handling.wheelRadius}, 0.22f, 1.1f);

    auto& bike = root.Add<BikeControl>();
    bike.bikeWheels.setting = {.Radius = handling.wheelRadius, .Weight = 3000.0f, .Distance = kBikeTravel};
    BikeControl::BikeSetting& setting = bike.bikeSetting;
    setting.springs = kMass * Physics::kGravity / kBikeTravel;
    setting.bikePower = handling.power;
    setting.shiftPower = 1.8f * handling.power;
    setting.brakePower = 6500.0f;
    setting.shiftCentre = {0.0f, 0.42f, 0.12f};
    setting.maxSteerAngle = 17.0f;
    setting.maxTurn = 2.2f;
    setting.maxWheelie = 28.0f;
    setting.stiffness = 3.4f;
    setting.slipBrake = 4.0f;
    setting.skidFromSlip = 0.065f;
    setting.gears = {-3.5f, 7.0f, 5.4f, 4.3f, 3.5f, 2.9f};
    setting.shiftDownRPM = 1700.0f;
    setting.shiftUpRPM = 3000.0f;
    setting.LimitBackwardSpeed = 12.0f;
    setting.LimitForwardSpeed = handling.topSpeed / kKmhPerMetreASecond * WheeledModel::kSpeedUnit;

    // The visible body pivots where the back tyre meets the road, so that a wheelie does not sink it.
    Object& body = root.AddChild("Main body", At(kForward * (-0.5f * handling.wheelbase)));
    const float hubHeight = handling.wheelRadius + 0.5f * kBikeTravel;
    Object& front = body.AddChild("Front axle", At({0.0f, hubHeight, handling.wheelbase}));
    Object& back = body.AddChild("Back axle", At(kUp * hubHeight));
    bike.bikeWheels.wheels = {front.AddChild("Front"), back.AddChild("Back"), front, back};
    setting.MainBody = body;
    setting.bikeSteer =
        body.AddChild("Handlebar", {{0.0f, 1.0f, 0.78f * handling.wheelbase}, Quat::Euler(65.0f, 0.0f, 0.0f)});
    return bike;
}

}  // namespace Corvid::Content
