#pragma once

#include "content/city/plan/StreetMap.h"

namespace Corvid::Content::City {

/// A rectangle of ground. Its frame stands in the middle of its front edge and looks in, away from the street.
struct Lot {
    Pose frame;
    float width = 0.0f;
    float depth = 0.0f;
    bool openLeft = true;  ///< No neighbour stands against that side.
    bool openRight = true;
    bool backsOnVenue = false;
    int number = 0;  ///< Counts up along a street, so that neighbours can be sure to differ.

    /// From its own (x, z).
    Vec2 ToPlan(Vec2 point) const { return Plan(frame.ToOuter(Lift(point, 0.0f))); }
    Outline Corners(float margin = 0.0f) const;
    bool Contains(Vec2 point, float margin = 0.0f) const;

    /// One of `items`, and not the one that the lots next door get.
    const auto& InTurn(const auto& items) const { return items[(number + number / 7) % std::size(items)]; }
};

/// How a district parcels out its street fronts.
struct Parcelling {
    float width;  ///< About.
    float depth;
};

/// Lines a block's fronts with lots, round those that are `taken`.
std::vector<Lot> Parcel(const Block& block, Parcelling parcelling, const std::vector<Lot>& taken, std::uint64_t seed);

}  // namespace Corvid::Content::City
