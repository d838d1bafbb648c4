#pragma once

#include "platform/render/Texture.h"

namespace Corvid::Content::City {

/// The part of the world that the map shows, in x and z. North is up.
inline constexpr Platform::Rect kMapArea{{-768.0f, -768.0f}, {768.0f, 768.0f}};

/// The colour at the map's edge, for whatever lies beyond it.
inline constexpr Platform::Color kMapSea = Platform::Color::Hex(0x24628F);

/// The island for the minimap and the pause map, `size` pixels along each side.
Platform::Bitmap MapPicture(int size = 1536);

}  // namespace Corvid::Content::City
