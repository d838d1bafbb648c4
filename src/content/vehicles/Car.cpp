/*
 * Builds every kind of car from its handling and its model. The chassis comes first, because the
 * wheels, effects and physics settings attach to what it creates. Body, cabin, sounds, lamps and
 * traffic behaviour follow, then the extras of taxis, vans, trucks and the forces. The options for
 * locked and dormant cars are applied last, as they act on components added earlier.
 */
#include "content/effects/Effects.h"
#include "content/people/Seating.h"
#include "content/vehicles/Fittings.h"
#include "content/vehicles/model/Coachwork.h"
#include "core/hub/Tag.h"
#include "core/weapons/VehicleHit.h"
#include "missions/jobs/TaxiMark.h"
#include "missions/trailer/TrailerProps.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/render/Light.h"
#include "population/police/PoliceLight.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/car/CarEffects.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/entry/CarEnable.h"

namespace Corvid::Content {
namespace {

using namespace Fittings;

// Metres. Doors and glass outlast the near body a little, since each part is measured from its own bounds.
constexpr float kDistantFrom = 36.0f;
constexpr float kPartsUpTo = 41.0f;
constexpr float kPlainWheelsFrom = 22.0f;

constexpr Vec3 kHandleSize{2.6f, 2.0f, 1.6f};  ///< Its x runs along the car.
constexpr Vec3 kHandleCentre{0.0f, 1.0f, -0.3f};
constexpr float kHeavyFrom = 2400.0f;  ///< Kilograms.
constexpr float kBaseHealth = 200.0f;
constexpr float kHealthPerKilogram = 0.08f;

// Models state positions for the right side. The left is the mirror image: an x of 0.8 becomes
// -0.8.
Vec3 OnSide(Vec3 right, bool left) {
    return left ? right.WithX(-right.x) : right;
}

/// 1 police, 2 SWAT, 3 army, and 0 for everyone else.
int ForceOf(CarKind kind) {
    return kind == CarKind::Police ? 1 : kind == CarKind::SwatVan ? 2 : kind == CarKind::ArmyJeep ? 3 : 0;
}

void AddWheels(const CarPhysics& car, const CarModel& model) {
    for (std::size_t i = 0; i < car.wheels.size(); ++i) {
        // Even wheels are on the left and odd ones on the right, a rule that the tyre smoke in
        // FillEffects relies on too.
        const bool left = i % 2 == 0;
        Object& tyre = car.wheels[i].hub->Child(0);
        // Moves the tyre 0.04 outwards. One mesh serves both sides, so the left one is turned
        // round to show its outer face.
        tyre.SetLocalPose(At(OnSide(kRight * 0.04f, left), left ? 180.0f : 0.0f));
        Show(tyre, model.wheel).farther = {{kPlainWheelsFrom, model.distantWheel}};
    }
}

void AddDoor(CarComponents& parts, const CarModel& model, std::size_t row, bool left, const MaterialPtr& paint) {
    Object& root = parts.Self();
    const CarModel::Row& seats = model.rows[row];
    // The door's origin is its hinge, so turning the object swings the door open.
    Object& door = root.AddChild("Door", At(OnSide(seats.hinge, left)));
    // The null mesh makes the door vanish at 41 metres, 5 beyond the point where the body changes
    // to its distant model.
    Show(door, left ? seats.leftDoor : seats.rightDoor, paint, kPartsUpTo).farther = {{kPartsUpTo, nullptr}};

    const Vec3 seat = OnSide(seats.seat, left);
    const Pose stand = Seating::StandPoint(seat, left);
    // Front doors get a trigger by which the car can be entered. Rear doors get just a place to
    // stand when leaving.
    Object& exit = row == 0
                       ? AddHandle(root, left ? Tag::kLeftHandle : Tag::kRightHandle, stand, kHandleSize, kHandleCentre)
                       : root.AddChild("Rear exit", stand);
    // Doors and seats are added in step, so the same index means the same place in both lists.
    parts.doors.push_back({door, exit, left});
    parts.sitPoint.emplace_back(root.AddChild("Seat", At(seat)));
}

CarComponents& AddCabin(Object& root, const CarModel& model, const MaterialPtr& paint) {
    auto& parts = root.Add<CarComponents>();
    parts.openDoor = AddSound(root, Sound::DoorOpen);
    parts.closeDoor = AddSound(root, Sound::DoorClose);
    for (std::size_t row = 0; row < model.rows.size(); ++row) {
        // The front row adds its left side first and later rows their right. Four seats thus run
        // front left, front right, rear right, rear left, and code that picks a seat by index
        // depends on this order.
        AddDoor(parts, model, row, row == 0, paint);
        AddDoor(parts, model, row, row != 0, paint);
    }
    return parts;
}

void FillEffects(CarEffects& effects, const CarHandling& handling, const CarModel& model) {
    Object& root = effects.Self();
    // Power for each kilogram: 150 over 1500 kilograms gives 0.1 and counts as fast, while 120
    // gives 0.08 and does not. Weight is tested first, so a heavy vehicle sounds like a truck
    // however strong it is.
    const bool fast = handling.engine.power / handling.mass > 0.095f;
    effects.engine = AddLoop(root, handling.mass > kHeavyFrom ? Sound::EngineTruck
                                   : fast                     ? Sound::EngineSports
                                                              : Sound::EngineSmall);
    effects.engineVolume = 0.7f;
    effects.tyres = AddLoop(root, Sound::Skid);
    effects.crash = AddSound(root, Sound::Crash);
    // A single light 7 metres ahead of the head lamps stands in for their beams on the road. Its
    // halo is off, since a glow would hang in empty air.
    Light& beam = AddLamp(root, {0.0f, 1.6f, model.headLamp.z + 7.0f}, Palette::kSun, 4.0f, 8.5f);
    beam.halo = 0.0f;
    effects.beams = {beam};
    for (const bool left : {true, false}) {
        effects.headLights.emplace_back(AddLamp(root, OnSide(model.headLamp, left), Palette::kSun, 4.0f, 2.6f));
        effects.brakeLights.emplace_back(
            AddLamp(root, OnSide(model.tailLamp, left), Finish::kTailLamp.color, 3.0f, 1.5f));
        // The 0.2 is taken off before mirroring, so both reversing lamps move towards the middle
        // of the car.
        effects.reverseLights.emplace_back(
            AddLamp(root, OnSide(model.tailLamp - kRight * 0.2f, left), kWhite, 1.0f, 1.0f));
        // Wheels 2 and 3 are the left and right of the second pair. The first pair gets no smoke
        // here.
        const int wheel = left ? 2 : 3;
        effects.tyreSmoke[wheel] =
            AddTyreSmoke(root.AddChild("Tyre smoke", At(handling.WheelCentre(wheel).WithY(0.1f))));
    }
}

PoliceLight& AddLightBar(Object& root, Vec3 rightLens) {
    Object& bar = root.AddChild("Light bar");
    AddLoop(bar, Sound::Siren, 0.6f).maxDistance = 120.0f;
    // The flares start dark, and both are handed to the PoliceLight below.
    const auto flare = [&](bool left, Color color) -> Flare& {
        auto& made = bar.AddChild("Flare", At(OnSide(rightLens, left))).Add<Flare>();
        made.color = color;
        made.brightness = 0.0f;
        made.size = 3.0f;
        return made;
    };
    auto& light = bar.Add<PoliceLight>();
    light.blue = flare(true, Finish::kBlueLamp.color);
    light.red = flare(false, Finish::kTailLamp.color);
    return light;
}

// Turns a finished car into a standing one. CarEnable keeps hold of the wheels, since they are
// switched off along with the driving, traffic, camera and damage components.
void MakeDormant(Object& root) {
    Object& wheels = *root.Find("Wheels");
    root.Add<CarEnable>().wheels = wheels;
    wheels.SetActive(false);
    // Without wheels nothing would hold the body up, so physics must not move it.
    root.Need<Body>().SetKinematic(true);
    const std::initializer_list<Component*> parts{root.Get<CarComponents>(), root.Get<AIVehicle>(),
                                                  root.Get<CarPhysics>(),    root.Get<CarCameraSettings>(),
                                                  root.Get<VehicleHit>(),    root.Get<DestroyGameObject>()};
    // The six components are used without a test for null, so a new one may join the list only if
    // every car has it by this point.
    for (Component* part : parts) part->SetEnabled(false);
}

}  // namespace

AIVehicle& BuildCar(Object& root, CarKind kind, const VehicleOptions& options) {
    const CarHandling& handling = HandlingOf(kind);
    const CarModel& model = ModelOf(kind);
    const MaterialPtr paint = Finish::PaintMaterial(ChoosePaint(options, ShapeOf(kind).livery));
    root.name = handling.name;
    // The tyres hang on hubs that the chassis creates, so it is built within this call.
    AddWheels(BuildChassis(root, handling), model);
    Show(root, model.body, paint, kPartsUpTo).farther = {{kDistantFrom, model.distant}};
    CarComponents& parts = AddCabin(root, model, paint);
    FillEffects(root.Need<CarEffects>(), handling, model);

    AIVehicle& vehicle = AddRoadRules(root, handling.size, options.disposal);
    // A car of 1500 kilograms gets 200 + 120 = 320.
    vehicle.health = kBaseHealth + kHealthPerKilogram * handling.mass;
    // The wreck's box is only as high as the bonnet, and the wreck weighs half as much as the car.
    vehicle.destrBody = WreckTemplate(model.wreck, handling.size.WithY(model.bonnet.y), 0.5f * handling.mass);
    vehicle.smokeParticle = AddSmoke(root, model.bonnet);
    vehicle.horn = AddSound(root, handling.mass > kHeavyFrom ? Sound::TruckHorn : Sound::Horn, 0.7f);
    if (kind == CarKind::Taxi) {
        vehicle.vehicleType = VehicleType::Taxi;
        root.Add<TaxiMark>();
    }
    if (kind == CarKind::CargoVan) vehicle.vehicleType = VehicleType::Cargo;
    // The hitch lies half a wheelbase behind the origin: 2 metres for a wheelbase of 4. Its name
    // is shared with StopPlaceTrailer, so the two must agree.
    if (kind == CarKind::Truck)
        root.AddChild(StopPlaceTrailer::kHitchName, At({0.0f, kHitchHeight, -0.5f * handling.wheelbase}));
    // Zero, meaning no force, skips the block.
    if (const int force = ForceOf(kind)) {
        vehicle.hashPolVehicle = force;
        // Only a pooled car gets the police behaviour. Other police cars still carry the number of
        // their force and the light bar.
        vehicle.policeAI = options.disposal == Disposal::Pooled;
        parts.policeLight = AddLightBar(root, model.lightBar);
    }
    if (options.locked) parts.Block();
    // Has to stay at the end, because it switches off components that the steps above add and set
    // up.
    if (options.dormant) MakeDormant(root);
    return vehicle;
}

Template CarTemplate(CarKind kind, const VehicleOptions& options) {
    // Copies its arguments, so each later call builds another car with the same kind and options.
    return [=](Object& root) { BuildCar(root, kind, options); };
}

}  // namespace Corvid::Content
