#pragma once

#include <span>

#include "content/people/clips/Grips.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Corvid::Content {

/// A gun points along +z, with its origin in the middle of its grip.
struct GunModel {
    int weaponId = 0;
    MeshPtr mesh;
    Vec3 muzzle;
    Grip support;        ///< Of the left hand.
    float flash = 1.0f;  ///< Times the usual size.
};

/// Made once, in the catalogue's order. The fists have none.
std::span<const GunModel> GunModels();

/// Throws for an id that is not a gun's.
const GunModel& GunModelOf(int weaponId);

const MaterialPtr& GunMaterial();

/// Makes `object` show the bare gun, with its middle at the object's origin: for previews, pickups and icons.
void BuildGunModel(Object& object, int weaponId);

}  // namespace Corvid::Content
