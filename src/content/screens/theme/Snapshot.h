#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/scene/Template.h"

namespace Corvid::Content::Theme {

using namespace Platform;

struct SnapshotSetup {
    int width = 256;  ///< Pixels. Twice the size at which it is shown gives smooth edges.
    int height = 256;
    float yaw = 25.0f;  ///< Degrees round the model; 0 faces a thing that looks along +z.
    float pitch = 10.0f;
    std::optional<Bounds> focus;  ///< What fills the picture, in the model's space; by default all of it.
};

/// A picture of a model against nothing. It is taken in the scene's first frames, and stays clear without a display.
Sprite Snapshot(const Template& model, const SnapshotSetup& setup = {});

/// A gun from the side, 400 by 200 pixels, pointing right.
Sprite GunPicture(int weaponId);

/// Round the meshes at and below `object`, as they were modelled.
Bounds BoundsOf(const Object& object);

}  // namespace Corvid::Content::Theme
