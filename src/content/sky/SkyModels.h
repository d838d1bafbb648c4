#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Corvid::Content {

/// A part of the sky, modelled around the camera, with a material of its own to tint.
struct SkyModel {
    Platform::MeshPtr mesh;
    Platform::MaterialPtr material;
};

/// Both stand along -z, so that their light falls along their pivot's forward.
SkyModel ModelSun();
SkyModel ModelMoon();

SkyModel ModelStars();
SkyModel ModelClouds();

/// A band over the horizon whose texture holds the hours from left to right: a rosy belt at dusk, the city's glow at
/// night.
SkyModel ModelAfterglow();

}  // namespace Corvid::Content
