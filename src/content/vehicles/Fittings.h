#pragma once

#include "content/sound/Sound.h"
#include "content/vehicles/Vehicles.h"
#include "content/vehicles/model/Finish.h"
#include "platform/effects/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

// The parts that vehicles of every kind are wired from.
namespace Corvid::Content::Fittings {

/// Draws `mesh` on `object`.
MeshRenderer& Show(Object& object, const MeshPtr& mesh, const MaterialPtr& paint = Finish::PaintMaterial());

/// Gives the solid part's renderer. Beyond `glassUpTo` metres the glass is left out.
MeshRenderer& Show(Object& object, const Finish::Shell& shell, const MaterialPtr& paint, float glassUpTo = kInfinity);

AudioSource& AddSound(Object& object, Sound sound, float volume = 1.0f);
AudioSource& AddLoop(Object& object, Sound sound, float volume = 1.0f);

/// Starts switched off.
Light& AddLamp(Object& parent, Vec3 position, Color color, float intensity, float range);

/// A place to stand, within whose box the player is offered a ride.
Object& AddHandle(Object& root, const char* tag, const Pose& stand, Vec3 size, Vec3 centre = kUp);

/// Reaches well past the body, or the body would hide it from the camera above.
BlobShadow& AddShadow(Object& object, Vec3 size);

/// Inactive until the vehicle is badly damaged.
Object& AddSmoke(Object& root, Vec3 position);

/// A burning hulk that is cleared away once it is far and unseen.
Template WreckTemplate(MeshPtr charred, Vec3 size, float mass);

/// The AIVehicle, VehicleHit and despawner of a car or bike of this size.
AIVehicle& AddRoadRules(Object& root, Vec3 size, Disposal disposal);

/// The colour that `options` ask for, or the livery, or any that cars come in.
Color ChoosePaint(const VehicleOptions& options, std::optional<Color> livery = {});

}  // namespace Corvid::Content::Fittings
