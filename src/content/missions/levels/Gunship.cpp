/*
 * Builds the enemy gunship as one template: a model on a kinematic body, with two guns, rockets,
 * an impact marker, sounds and stages of damage. The guns, smokes, bursts and crash are made
 * beforehand as inactive children, and their references are handed to the Helicopter component,
 * which is given them to switch on. The marker and the rocket are handed over as templates
 * instead, to be built when they are wanted.
 */
#include "content/missions/levels/Gunship.h"

#include "content/effects/Effects.h"
#include "content/missions/Markers.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/Layer.h"
#include "core/projectiles/GunshipWeapons.h"
#include "core/weapons/VehicleHit.h"
#include "missions/battles/Helicopter.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace Corvid::Content {
namespace {

constexpr float kMass = 4000.0f;
constexpr float kBlastRadius = 6.0f;  ///< Metres: what a rocket hurts within.

AudioSource& AddVoice(Object& object, Sound sound, bool playOnEnable) {
    AudioSource& source = object.Add<AudioSource>();
    source.clip = Clip(sound);
    source.playOnEnable = playOnEnable;
    source.spatialBlend = 1.0f;
    source.minDistance = 30.0f;
    source.maxDistance = 260.0f;
    return source;
}

// The child is switched off at once, so whatever is added to it later, such as a sound that plays
// on enable, waits until someone activates it.
Object& AddHidden(Object& parent, std::string name, Vec3 position = kZero) {
    Object& child = parent.AddChild(std::move(name), At(position));
    child.SetActive(false);
    return child;
}

/// Of radius 1; the gunship scales it to the blast. It is tall, since the player is looking up.
void BuildImpactMarker(Object& root) {
    root.name = "Impact marker";
    // The height is divided by the blast radius beforehand, so that an even scale of 6 widens the
    // marker to 6 m but leaves it 4 * 1/6 * 6 = 4 m tall.
    AddBeacon(root, 1.0f, 4.0f, Palette::kDanger).SetLocalScale({1.0f, 1.0f / kBlastRadius, 1.0f});
}

void BuildGunshipRocket(Object& root) {
    root.name = "Gunship rocket";
    AddGunshipRocket(root);
    root.Add<Rocket>().explosion = [](Object& blast) {
        AddExplosion(blast);
        AddVoice(blast, Sound::Explosion, true);
    };
}

Object& AddGun(Object& muzzle) {
    Object& gun = AddHidden(muzzle, "Gun");
    AddGunshipTracers(gun);
    return gun.Add<Minigun>().Self();
}

// Needs gunship.nose to be set already, since the smokes and bursts hang from it. Positions are
// fractions of the airframe's size: on one 2 m wide, the first smoke sits 0.6 m to one side.
void AddDamage(Helicopter& gunship, Vec3 size) {
    Object& airframe = *gunship.nose;
    for (int i = 0; i < std::ssize(gunship.smokes); ++i) {
        gunship.smokes[i] = AddHidden(airframe, "Smoke", Scale(size, {i == 0 ? -0.3f : 0.3f, 0.4f, -0.1f}));
        i == 0 ? AddVehicleSmoke(*gunship.smokes[i]) : AddWreckFire(*gunship.smokes[i]);
    }
    // One row for each burst, so expls may not grow beyond three without more rows here.
    constexpr Vec3 kBursts[] = {{0.5f, 0.2f, 0.2f}, {-0.5f, 0.3f, -0.1f}, {0.0f, 0.2f, -0.5f}};
    for (int i = 0; i < std::ssize(gunship.expls); ++i) {
        gunship.expls[i] = AddExplosion(AddHidden(airframe, "Burst", Scale(size, kBursts[i])));
    }
    // Hangs from the root and not from the nose, so it does not follow the nose's own turning.
    gunship.finalExplosion = AddHidden(gunship.Self(), "Crash");
    AddBigExplosion(*gunship.finalExplosion);
    AddVoice(*gunship.finalExplosion, Sound::BigExplosion, true);
    gunship.explClip = Clip(Sound::Explosion);
}

void BuildGunship(Object& root, float health) {
    root.name = "Gunship";
    root.SetLayer(Layer::kVehicles);
    const GunshipParts parts = BuildGunshipModel(root);
    // Kinematic and without gravity: forces do not move it, so its flight has to be set by code.
    root.Add<Body>({.mass = kMass, .useGravity = false, .kinematic = true});
    parts.nose.Add<BoxCollider>({.size = parts.size});
    root.Add<VehicleHit>();
    AddVoice(root, Sound::GunshipMinigun, false);
    AddVoice(root.AddChild("Rotor sound"), Sound::Rotor, true).loop = true;

    Helicopter& gunship = root.Add<Helicopter>();
    gunship.hp = health;
    gunship.radiusExpl = kBlastRadius;
    gunship.nose = parts.nose;
    gunship.gun1 = AddGun(*parts.guns[0]);
    gunship.gun2 = AddGun(*parts.guns[1]);
    gunship.explosionPreview = BuildImpactMarker;
    gunship.rocketPrefab = BuildGunshipRocket;
    gunship.rocketClip = Clip(Sound::RocketLaunch);
    AddDamage(gunship, parts.size);
}

}  // namespace

Template GunshipTemplate(float health) {
    return [health](Object& root) { BuildGunship(root, health); };
}

}  // namespace Corvid::Content
