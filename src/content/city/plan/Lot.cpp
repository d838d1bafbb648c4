/*
 * Cuts the fronts of a block into building lots, leaving out ground that is already taken. Parcel
 * probes along each front, Divide splits every free stretch, and lots from one front count as
 * taken for the next. The new lots are then numbered and told what lies behind and beside them.
 */
#include "content/city/plan/Lot.h"

#include "platform/math/Rng.h"

namespace Corvid::Content::City {
namespace {

constexpr float kProbe = 0.5f;
constexpr float kNarrowest = 0.55f;  ///< Share of the usual width.

Lot LotBetween(const Path& front, float from, float to, float depth) {
    const Vec2 a = front.At(from), b = front.At(to);
    // The lot's z axis points right of the front's direction, so fronts must run with the block on
    // their right.
    return {At(Lift((a + b) * 0.5f), Bearing(RightOf(b - a))), Distance(a, b), depth};
}

/// Whether a strip of the given depth, straight in from a point of the front, stays on free ground.
bool IsFree(const Path& front, float along, float depth, const Outline& plot, const std::vector<Lot>& taken) {
    const Vec2 foot = front.At(along), inwards = RightOf(front.HeadingAt(along));
    for (const float share : {0.05f, 0.35f, 0.7f, 1.0f}) {
        const Vec2 point = foot + inwards * (depth * share);
        if (std::ranges::any_of(taken, [&](const Lot& lot) { return lot.Contains(point); })) return false;
    }
    return Contains(plot, foot + inwards * depth);
}

void Divide(const Path& front, float from, float to, Parcelling parcelling, Rng& rng, std::vector<Lot>& lots) {
    // Also drops the empty stretches between neighbouring blocked probes.
    if (to - from < parcelling.width * kNarrowest) return;
    const int count = std::max(1, RoundToInt((to - from) / parcelling.width));
    const float width = (to - from) / count;
    float edge = from;
    for (int i = 1; i <= count; ++i) {
        // Inner edges shift by up to 0.14 of a width, so they stay in order, and the last is
        // exactly `to`. A stretch of 40 at a usual width of 12 gives 3 lots of about 13.3.
        const float next = i == count ? to : from + width * (i + rng.Range(-0.14f, 0.14f));
        lots.push_back(LotBetween(front, edge, next, parcelling.depth));
        edge = next;
    }
}

}  // namespace

Outline Lot::Corners(float margin) const {
    const float x = width * 0.5f + margin;
    return {ToPlan({-x, -margin}), ToPlan({-x, depth + margin}), ToPlan({x, depth + margin}), ToPlan({x, -margin})};
}

bool Lot::Contains(Vec2 point, float margin) const {
    // Lifted to the height of the frame; only x and z are tested.
    const Vec3 own = frame.ToInner(Lift(point));
    return std::abs(own.x) < width * 0.5f + margin && own.z > -margin && own.z < depth + margin;
}

std::vector<Lot> Parcel(const Block& block, Parcelling parcelling, const std::vector<Lot>& taken, std::uint64_t seed) {
    Rng rng(seed);
    std::vector<Path> fronts = block.fronts;
    // Longer fronts claim the corners first. A stable sort keeps equal ones in order, so a seed
    // repeats its result.
    std::ranges::stable_sort(fronts, std::greater{}, &Path::Length);
    // A negative inset widens the plot, so strips ending on its edge still count.
    const Outline plot = Inset(block.plot, -0.4f);
    std::vector<Lot> lots = taken;
    for (const Path& front : fronts) {
        // A copy, so that lots cut from this front do not block the rest of it.
        const std::vector<Lot> before = lots;
        float from = 0.0f;
        for (float along = kProbe * 0.5f; along < front.Length(); along += kProbe) {
            if (IsFree(front, along, parcelling.depth, plot, before)) continue;
            // Each probe speaks for 0.25 to either side: one blocked at 10.25 ends the stretch at
            // 10 and starts the next at 10.5.
            Divide(front, from, along - kProbe * 0.5f, parcelling, rng, lots);
            from = along + kProbe * 0.5f;
        }
        Divide(front, from, front.Length(), parcelling, rng, lots);
    }
    // The taken lots are still at the front, as lots are only appended.
    lots.erase(lots.begin(), lots.begin() + taken.size());
    for (int number = rng.Range(0, 100); Lot & lot : lots) {
        lot.number = number++;
        lot.backsOnVenue = std::ranges::any_of(taken, [&](const Lot& venue) {
            return venue.Contains(lot.ToPlan({0, lot.depth + 8.0f}));
        });
        const auto open = [&](float side) {
            // Tests 2 m beyond the side, against new lots only, so a side next to a venue counts
            // as open.
            const Vec2 beside = lot.ToPlan({side * (lot.width * 0.5f + 2.0f), lot.depth * 0.5f});
            return std::ranges::none_of(lots, [&](const Lot& other) { return other.Contains(beside); });
        };
        lot.openLeft = open(-1.0f);
        lot.openRight = open(1.0f);
    }
    return lots;
}

}  // namespace Corvid::Content::City
