/*
 * Builds the helicopter that can be flown and the bare model of the gunship. Both dress their
 * object through Aircraft, whose meshes are made on the first call and shared by later ones. The
 * helicopter then gets its physics, controller, sound, seat, handle and wreck, whereas the gunship
 * gets rotors at full speed and two gun points for its caller to use.
 */
#include "content/vehicles/Fittings.h"
#include "content/vehicles/model/CraftModels.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "core/weapons/VehicleHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "vehicles/craft/HelicopterController.h"

namespace Corvid::Content {
namespace {

using namespace Fittings;

constexpr Color kHelicopterPaint = Color::Hex(0xD8433B);
constexpr Color kGunshipPaint = Color::Hex(0x56616E);
constexpr float kFullRotorSpeed = 700.0f;  ///< Degrees a second.
constexpr float kShadowReach = 40.0f;      ///< Metres. The shadow is what a pilot lands by.

struct Aircraft {
    explicit Aircraft(AircraftModel made)
        : model(std::move(made)),
          airframe(Finish::Split(model.airframe)),
          rotor(Mesh::Make(model.rotor)),
          tailRotor(Mesh::Make(model.tailRotor)) {}

    /// Gives the main rotor and the tail's.
    std::array<HeliRotorController*, 2> ShowOn(Object& object, Color paint) const {
        Show(object, airframe, Finish::PaintMaterial(paint));
        // Each rotor is a child placed at its hub, so that it turns about the hub and not about
        // the aircraft's origin.
        const auto spin = [&](const MeshPtr& mesh, Vec3 hub, HeliRotorController::Axis axis) {
            auto& spinner = Show(object.AddChild("Rotor", At(hub)), mesh).Self().Add<HeliRotorController>();
            spinner.RotateAxis = axis;
            return &spinner;
        };
        // Main rotor first, then the tail's: BuildHelicopter unpacks them by position.
        return {spin(rotor, model.rotorHub, HeliRotorController::Axis::Y),
                spin(tailRotor, model.tailHub, HeliRotorController::Axis::X)};
    }

    // Must stay the first member, since the meshes below are made from it after the constructor's
    // argument has been moved away.
    AircraftModel model;
    Finish::Shell airframe;
    MeshPtr rotor, tailRotor;
};

}  // namespace

HelicopterController& BuildHelicopter(Object& root) {
    static const Aircraft craft(ModelHelicopter());
    static const MeshPtr wreck = Finish::Charred(craft.model.airframe);
    constexpr Vec3 kCabin{2.0f, 2.3f, 4.0f};
    root.name = "Helicopter";
    root.tag = Tag::kVehicle;
    root.SetLayer(Layer::kVehicles);
    auto& heli = root.Add<HelicopterController>();
    heli.HelicopterModel = root.Add<Body>({.mass = 1000.0f, .drag = 1.0f, .angularDrag = 2.0f, .swept = true});
    // Centred at half its height, so that its underside lies at the root's origin. It ends at z
    // -1.7, which is where the tail's box begins.
    root.Add<BoxCollider>({.size = kCabin, .centre = {0.0f, 0.5f * kCabin.y, 0.3f}}).SetFriction(1.0f);
    root.Add<BoxCollider>({.size = {0.4f, 0.5f, 3.5f}, .centre = {0.0f, 1.85f, -3.45f}});
    heli.HelicopterModel->SetCentreOfMass(kUp);
    root.Add<VehicleHit>();
    AddShadow(root, kCabin).reach = kShadowReach;

    const auto [rotor, tailRotor] = craft.ShowOn(root, kHelicopterPaint);
    heli.MainRotorController = rotor;
    heli.SubRotorController = tailRotor;
    heli.turnForcePercent = 6.0f;
    heli.TurnForce = 6.0f;
    heli.ForwardForce = 16.0f;
    heli.ForwardTiltForce = 14.0f;
    heli.TurnTiltForce = 24.0f;
    heli.camDistance = 10.0f;
    heli.camHeight = 2.2f;
    heli.camAngle = 6.0f;
    heli.HelicopterSound = AddLoop(root, Sound::Rotor);
    // Read from the camera distance, which therefore has to be set first.
    heli.HelicopterSound->minDistance = heli.camDistance;
    heli.HelicopterSound->pitch = 0.0f;
    heli.sitPoint = root.AddChild("Seat", At(craft.model.seat));
    // The handle stands 1.8 to the left, where the pilot gets out, but its box is shifted back by
    // the same 1.8. It is thus centred across the craft and reaches 2.7 to either side.
    heli.exitPoint =
        AddHandle(root, Tag::kHelicHandle, At({-1.8f, 0.0f, 0.6f}), {5.4f, 2.0f, 4.0f}, {1.8f, 1.0f, 0.0f});
    heli.smokeParticle = AddSmoke(root, {0.0f, 2.4f, -1.2f});
    heli.destrBody = WreckTemplate(wreck, kCabin, 800.0f);
    return heli;
}

GunshipParts BuildGunshipModel(Object& root) {
    static const Aircraft craft(ModelGunship());
    Object& nose = root.AddChild("Airframe");
    // No HelicopterController is added here to bring the rotors up to speed, so they are given it
    // at once.
    for (HeliRotorController* rotor : craft.ShowOn(nose, kGunshipPaint)) rotor->SetRotarSpeed(kFullRotorSpeed);
    const Vec3 muzzle = craft.model.muzzle;
    // The model states the right muzzle, and the left one is its mirror image in x.
    return {nose,
            {&nose.AddChild("Left gun", At(muzzle.WithX(-muzzle.x))), &nose.AddChild("Right gun", At(muzzle))},
            {2.6f, 2.4f, 8.6f}};
}

}  // namespace Corvid::Content
