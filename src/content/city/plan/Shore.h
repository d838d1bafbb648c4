#pragma once

#include <array>

#include "content/city/plan/StreetMap.h"

namespace Corvid::Content::City {

/// A cut through the land outside the coast road, from the back of its pavement down to the sea bed.
struct ShoreCut {
    static constexpr int kPoints = 7;
    static constexpr int kDryPoints = 5;  ///< The last of these lies just under the water.

    std::array<Vec3, kPoints> points;
    Vec3 top;  ///< The back of the pavement.
    Vec2 seawards;
    float sand = 0.0f;  ///< 1 on the beach, 0 where it is grass and rock.
    float land = 0.0f;  ///< 0 where the sea comes up to a quay wall.
    bool bridge = false;

    /// `across` counts points, so 1.5 is half way from the second to the third.
    Vec3 At(float across) const;
    Vec2 WaterEdge() const;
};

/// All the way round, anticlockwise.
const std::vector<ShoreCut>& ShoreCuts();

/// The point `across` of the cut that passes closest to `point`.
Vec3 OnShore(Vec2 point, float across);

}  // namespace Corvid::Content::City
