/*
 * Wires the parts that vehicles share onto an object the caller is building: renderers, sounds,
 * lamps, ride volumes, shadows, smoke, traffic rules and wreckage. Nearly all of it is attached
 * during the call, and a reference comes back so that the caller can adjust it. A wreck is the
 * exception: it comes back as a function that does its work when run on a root. The helpers build
 * on one another, so a loop starts as a plain sound, and wrecks and road vehicles get their shadow
 * from the same place.
 */
#include "content/vehicles/Fittings.h"

#include "content/effects/Effects.h"
#include "content/sound/Sounds.h"
#include "core/hub/Layer.h"
#include "core/weapons/VehicleHit.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid::Content::Fittings {
namespace {

const std::vector<Color> kPaints{Color::Hex(0xD8433B), Color::Hex(0x2F74C9), Color::Hex(0xEDEBE4), Color::Hex(0x2FA39A),
                                 Color::Hex(0xEE8A35), Color::Hex(0xA9B3BF), Color::Hex(0x4C9A55), Color::Hex(0x8E2F45),
                                 Color::Hex(0x7DB9E3), Color::Hex(0x454D60), Color::Hex(0xE3CC94)};

constexpr float kShadowOpacity = 0.75f;
constexpr Vec2 kShadowSpread{1.4f, 1.25f};

// Metres.
constexpr float kFullVolumeWithin = 6.0f;
constexpr float kEarshot = 60.0f;
constexpr float kClearDistance = 110.0f;
constexpr float kChaseClearDistance = 170.0f;
constexpr float kWreckClearDistance = 45.0f;
constexpr float kBlastRadius = 8.0f;

}  // namespace

MeshRenderer& Show(Object& object, const MeshPtr& mesh, const MaterialPtr& paint) {
    return object.Add<MeshRenderer>(mesh, paint, Shadow::Moving);
}

MeshRenderer& Show(Object& object, const Finish::Shell& shell, const MaterialPtr& paint, float glassUpTo) {
    MeshRenderer& solid = Show(object, shell.solid, paint);
    // A shell without glass gets just one renderer. The null mesh is what removes the glass past
    // the limit, and the default limit of infinity is never passed.
    if (shell.glass) object.Add<MeshRenderer>(shell.glass, Finish::GlassMaterial()).farther = {{glassUpTo, nullptr}};
    return solid;
}

AudioSource& AddSound(Object& object, Sound sound, float volume) {
    auto& source = object.Add<AudioSource>();
    source.clip = Clip(sound);
    source.volume = volume;
    // Fully positional, so that the two distances below govern how the sound fades.
    source.spatialBlend = 1.0f;
    source.minDistance = kFullVolumeWithin;
    source.maxDistance = kEarshot;
    return source;
}

AudioSource& AddLoop(Object& object, Sound sound, float volume) {
    AudioSource& source = AddSound(object, sound, volume);
    source.loop = true;
    return source;
}

Light& AddLamp(Object& parent, Vec3 position, Color color, float intensity, float range) {
    auto& lamp = parent.AddChild("Lamp", At(position)).Add<Light>();
    lamp.color = color;
    lamp.intensity = intensity;
    lamp.range = range;
    lamp.SetEnabled(false);
    return lamp;
}

Object& AddHandle(Object& root, const char* tag, const Pose& stand, Vec3 size, Vec3 centre) {
    Object& handle = root.AddChild(tag, stand);
    handle.tag = tag;
    handle.SetLayer(Layer::kVolumes);
    // As a trigger it notices bodies inside it without blocking their way.
    handle.Add<BoxCollider>({.size = size, .centre = centre, .trigger = true});
    return handle;
}

BlobShadow& AddShadow(Object& object, Vec3 size) {
    // Only the footprint counts and the height is ignored: 2 m by 4 m gives a shadow of 2.8 m by 5
    // m.
    auto& shadow = object.Add<BlobShadow>(Scale(Vec2{size.x, size.z}, kShadowSpread));
    shadow.opacity = kShadowOpacity;
    return shadow;
}

Object& AddSmoke(Object& root, Vec3 position) {
    Object& smoke = root.AddChild("Smoke", At(position));
    AddVehicleSmoke(smoke);
    smoke.SetActive(false);
    return smoke;
}

Template WreckTemplate(MeshPtr charred, Vec3 size, float mass) {
    // Captures by value, because the function runs after this call's parameters are gone.
    return [=](Object& root) {
        root.name = "Wreck";
        root.SetLayer(Layer::kVehicles);
        root.Add<Body>({.mass = mass, .angularDrag = 1.0f});
        // Raised by half its height so that it stands on the origin: a 1.5 m hulk is centred at
        // 0.75 m.
        root.Add<BoxCollider>({.size = size, .centre = kUp * (0.5f * size.y)});
        Show(root, charred);
        AddShadow(root, size);
        AddWreckFire(root.AddChild("Fire", At({0.0f, 0.8f * size.y, 0.2f * size.z})));
        auto& despawner = root.Add<DestroyGameObject>();
        despawner.wreckage = true;
        despawner.clearDistance = kWreckClearDistance;
    };
}

AIVehicle& AddRoadRules(Object& root, Vec3 size, Disposal disposal) {
    auto& vehicle = root.Add<AIVehicle>();
    vehicle.vehicleStatus = VehicleStatus::EmptyOff;
    // False for Pooled alone; Destroyed and Kept both set the two flags.
    vehicle.awakeInit = vehicle.destroyAfterCrash = disposal != Disposal::Pooled;
    // At the middle of the front face, 0.7 m above the origin.
    vehicle.raycastPoint = root.AddChild("Eye", At({0.0f, 0.7f, 0.5f * size.z}));
    vehicle.layerMask = MaskOf(Layer::kVehicles) | MaskOf(Layer::kPeople) | MaskOf(Layer::kFriends);
    vehicle.policeLayerMask = MaskOf(Layer::kScenery) | MaskOf(Layer::kVehicles);
    vehicle.explsRadius = kBlastRadius;
    root.Add<VehicleHit>();
    AddShadow(root, size);

    auto& despawner = root.Add<DestroyGameObject>();
    despawner.vehicle = true;
    despawner.destroyObject = vehicle.destroyAfterCrash;
    despawner.clearDistance = kClearDistance;
    // This one is a squared distance, 170 * 170 = 28900, while `clearDistance` above is in plain
    // metres.
    despawner.anotherDist = Square(kChaseClearDistance);
    // A Kept vehicle already has `destroyObject` set, so enabling the component is enough to make
    // it disposable.
    despawner.SetEnabled(disposal != Disposal::Kept);
    return vehicle;
}

// The random generator is drawn from only when there is neither a requested paint nor a livery.
Color ChoosePaint(const VehicleOptions& options, std::optional<Color> livery) {
    if (options.paint) return *options.paint;
    return livery ? *livery : Random().Pick(kPaints);
}

}  // namespace Corvid::Content::Fittings
