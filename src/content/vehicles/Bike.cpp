/*
 * Builds a bike that can be ridden or take part in traffic. The meshes are made once for each
 * kind, then hung on the moving parts of a chassis, so the chassis has to be built before anything
 * is shown. Effects, seat and handles follow, and last the health, wreck and smoke that belong to
 * the traffic vehicle.
 */
#include "content/effects/Effects.h"
#include "content/people/Seating.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Fittings.h"
#include "content/vehicles/model/CraftModels.h"
#include "core/hub/Tag.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/models/BikeControl.h"

namespace Corvid::Content {
namespace {

using namespace Fittings;

constexpr Vec3 kSize{0.6f, 1.0f, 2.1f};
constexpr Vec3 kHandleSize{1.3f, 2.0f, 2.2f};

struct BikeType {
    const char* name;
    BikeHandling handling;
    MeshPtr frame, fork, wheel, wreck;
};

BikeType MakeType(BikeKind kind, const char* name, const BikeHandling& handling) {
    const BikeModel model = ModelBike(kind, handling);
    MeshBuilder wreck;
    // The pose holds for as long as this object lives, so the frame, fork and wheels below are all
    // laid on their side. Without the name it would end at once and the wreck would stand upright.
    const auto fallen = wreck.Push({{0.5f, 0.2f, 0.0f}, Quat::Euler(0.0f, 0.0f, 80.0f)});
    wreck.Append(model.frame);
    wreck.Append(model.fork);
    for (const float end : {-0.5f, 0.5f})
        wreck.Append(model.wheel, At({0.0f, handling.wheelRadius, end * handling.wheelbase}));
    return {name,
            handling,
            Mesh::Make(model.frame),
            Mesh::Make(model.fork),
            Mesh::Make(model.wheel),
            Finish::Charred(wreck.Data())};
}

const BikeType& TypeOf(BikeKind kind) {
    // Indexed by the value of the kind, so the entries must keep the order of BikeKind. The
    // cruiser takes the default handling.
    static const BikeType types[] = {MakeType(BikeKind::Sport, "Sport bike", {.power = 150.0f, .topSpeed = 160.0f}),
                                     MakeType(BikeKind::Cruiser, "Cruiser", {})};
    return types[static_cast<int>(kind)];
}

/// A child that moves with `part`, and whose space is for now the bike's own.
Object& CarriedBy(Object& part, Object& root) {
    // Starting under the root gives the child the bike's own space, in which the frame and fork
    // are modelled. Making it directly under the part would add the part's offset to the mesh a
    // second time.
    Object& child = root.AddChild("Model");
    child.SetParent(&part);
    return child;
}

void FillEffects(BikeControl& bike, Object& frame) {
    Object& root = bike.Self();
    // The engine and boost loops start at level zero and need raising before they are heard.
    bike.bikeSounds = {.IdleEngine = AddLoop(root, Sound::EngineBike, 0.0f),
                       .horn = AddSound(root, Sound::Horn, 0.5f),
                       .crash = AddSound(root, Sound::Crash),
                       .nitro = AddLoop(root, Sound::Boost, 0.0f)};
    bike.bikeSetting.hitGround = {
        {.brakeSound = Clip(Sound::Skid), .groundSound = Clip(Sound::Skid), .brakeColor = kWhite}};
    const auto flame = [&](float side) -> ParticleSystem& {
        // The exhaust is stated for one side and mirrored in x for the other. The half turn points
        // the flame backwards.
        return AddBoostFlame(frame.AddChild("Boost", At(Scale(BikeModel::kExhaust, {side, 1.0f, 1.0f}), 180.0f)));
    };
    // Smoke is passed as a function that fits out an object given to it later, while both flames
    // are created now.
    bike.bikeParticles = {[](Object& smoke) { AddTyreSmoke(smoke); }, flame(-1.0f), flame(1.0f)};
    bike.bikeLights.brakeLights.emplace_back(AddLamp(frame, BikeModel::kTailLamp, Finish::kTailLamp.color, 0.0f, 0.8f));
}

}  // namespace

AIVehicle& BuildBike(Object& root, BikeKind kind, const VehicleOptions& options) {
    const BikeType& type = TypeOf(kind);
    const MaterialPtr paint = Finish::PaintMaterial(ChoosePaint(options));
    root.name = type.name;
    AIVehicle& vehicle = AddRoadRules(root, kSize, options.disposal);
    BikeControl& bike = BuildBikeChassis(root, type.handling);
    Object& frame = CarriedBy(*bike.bikeSetting.MainBody, root);
    Show(frame, type.frame, paint);
    Show(CarriedBy(*bike.bikeSetting.bikeSteer, root), type.fork, paint);
    // The wheel meshes are centred on their axles, so they go straight onto the chassis wheels
    // without a child in between.
    Show(*bike.bikeWheels.wheels.wheelFront, type.wheel);
    Show(*bike.bikeWheels.wheels.wheelBack, type.wheel);
    FillEffects(bike, frame);

    auto& parts = root.Add<BikeComponents>();
    parts.cameraViewSetting = {.distance = 3.4f, .height = 1.3f, .Angle = 12.0f};
    // The seat hangs on the frame and moves with it, whereas the handles below belong to the root.
    parts.sitPoint = frame.AddChild("Seat", At(BikeModel::kSeat));
    const auto handle = [&](const char* tag, bool left) -> Object& {
        return AddHandle(root, tag, Seating::BikeStandPoint(BikeModel::kSeat, left), kHandleSize,
                         {left ? -0.4f : 0.4f, 1.0f, 0.0f});
    };
    parts.leftHandleTrigger = handle(Tag::kLeftHandle, true);
    parts.rightHandleTrigger = handle(Tag::kRightHandle, false);

    vehicle.health = 200.0f;
    // The same source as the rider's horn, so FillEffects must have run.
    vehicle.horn = bike.bikeSounds.horn;
    // The wreck lies on its side, hence a box that is wider and lower than the 0.6 by 1.0 of the
    // upright bike.
    vehicle.destrBody = WreckTemplate(type.wreck, {1.0f, 0.4f, kSize.z}, 300.0f);
    vehicle.smokeParticle = AddSmoke(root, kUp * 0.6f);
    return vehicle;
}

Template BikeTemplate(BikeKind kind, const VehicleOptions& options) {
    // Kind and options are copied into the function, which may therefore outlive the arguments.
    return [=](Object& root) { BuildBike(root, kind, options); };
}

}  // namespace Corvid::Content
