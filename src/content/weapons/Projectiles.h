#pragma once

#include "core/projectiles/GrenadePath.h"

namespace Corvid::Content {

/// What the two launchers fire. The scene keeps a pool of each under the asset's `name`, built by the function below
/// it.
const std::shared_ptr<const BulletObject>& GrenadeAsset();
void BuildGrenade(Object& root);

const std::shared_ptr<const BulletObject>& RocketAsset();
void BuildRocket(Object& root);

/// The ribbon that shows a grenade's arc.
void BuildPathPreview(Object& root);

}  // namespace Corvid::Content
