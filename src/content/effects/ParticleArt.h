#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace Corvid::Content {

/// White shapes for particles to tint, all on one texture so that many effects are drawn at once.
enum class Shape { Puff, Flame, Glow, Star, Ring, Drop, Leaf, Slip };

/// Its variants.
std::vector<Platform::Sprite> Pictures(Shape shape);

/// White and about a metre long.
Platform::MeshPtr ChunkMesh();
Platform::MeshPtr PlankMesh();

}  // namespace Corvid::Content
