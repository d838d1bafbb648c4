#pragma once

#include "content/city/model/Site.h"
#include "content/city/plan/Lot.h"

// What the street map turns into.

namespace Corvid::Content::City {

/// The roadway and its paint, and the arch under it if it is a bridge.
void ModelStreet(Site& site, const Street& street);
void ModelJunction(Site& site, const Junction& junction);

/// Kerb and pavement from one cut to the next.
void ModelPavement(Site& site, const RimPoint& from, const RimPoint& to);

/// Lamps, trees and small things along the right of a way, clear of venues' entrances and of the game's places.
void Furnish(Site& site, Way way, const Block& block);

/// The lots of a block of land that its district builds on.
std::vector<Lot> LotsOf(const Block& block);

/// The ground of a block, and all that stands on it.
void ModelLand(Site& site, const Block& block);
void ModelCanal(Site& site, const Block& block);
void ModelCanalWater(Site& site);

/// The sides of a block that run along the canal. In the middle of each, the railing opens onto a slipway.
std::vector<const Path*> QuaysOf(const Block& block);
inline constexpr float kSlipwayGap = 3.6f;  ///< Metres.

/// The shore from one of ShoreCuts to another.
void ModelShore(Site& site, std::size_t first, std::size_t end);

/// Islands on the horizon, beyond the border.
void ModelHorizon(Site& site);

/// A stone wall from the edge of the ground down into the water, which lies to the right of it.
void QuayWall(Site& site, Vec3 from, Vec3 to);

/// A landing at `top` and a ramp that leads down from it along +z, for swimmers.
void Slipway(Site& site, const Pose& top);

/// A slipway's landing runs this far either side of its top, and its ramp on to `kSlipwayRun`, `kSlipwayDrop` lower.
inline constexpr float kSlipwayLanding = 2.0f;
inline constexpr float kSlipwayRun = 19.0f;
inline constexpr float kSlipwayDrop = 5.4f;

}  // namespace Corvid::Content::City
