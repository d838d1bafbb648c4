#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace Corvid::Content {

inline constexpr float kSeaLevel = 4.0f;

/// Deep water from horizon to horizon, under the whole island.
Platform::Object& BuildSea();

/// For level faces, whose vertices give the water its colour: a pond, a fountain.
const Platform::MaterialPtr& WaterMaterial();

/// The same for faces that lie on the sea and blend into it by their vertices' alpha: shallows, foam, a canal.
const Platform::MaterialPtr& ShallowsMaterial();

}  // namespace Corvid::Content
