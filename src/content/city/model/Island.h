#pragma once

#include <string_view>

#include "content/city/model/Site.h"

namespace Corvid::Content::City {

/// A part of the island that is modelled, and later culled, by itself: a block, a venue or a stretch of the shore.
struct Piece {
    Vec2 centre;
    std::vector<std::function<void(Site&)>> tasks;
};

const std::vector<Piece>& Pieces();

/// Models the pieces that `wanted` picks, several at a time, and hands each to `use` on the thread that modelled it.
/// A piece comes out the same whichever others are modelled.
void ModelPieces(const std::function<bool(const Piece&)>& wanted,
                 const std::function<void(std::size_t index, Site&)>& use);

/// The whole island as the navigation baker sees it.
NavGeometry NavigationGeometry();

/// Among the data files.
inline constexpr std::string_view kNavigationFile = "city.navmesh";

}  // namespace Corvid::Content::City
