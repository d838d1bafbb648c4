/*
 * Builds one cut for each rim point of the shore block, in the rim's order, and keeps the list for
 * the rest of the run. CutAt blends a rocky and a sandy profile by position, then pulls the result
 * in and down beside the quays. OnShore searches the finished list, while At and WaterEdge read a
 * single cut.
 */
#include "content/city/plan/Shore.h"

namespace Corvid::Content::City {
namespace {

using Profile = std::array<Vec2, ShoreCut::kPoints>;  ///< Metres out, and height.

constexpr Profile kBeach{
    {{0, kGroundLevel}, {14, 6.9f}, {34, 5.7f}, {47, 4.5f}, {54, 3.9f}, {72, 2.0f}, {100, kSeaBed}}};
constexpr Profile kRocks{
    {{0, kGroundLevel}, {11, kGroundLevel}, {22, 6.6f}, {28, 5.0f}, {32, 3.9f}, {40, 2.0f}, {58, kSeaBed}}};

// Share of the bluff's height that each point gets. The points after the fourth get none, so the
// waterline and sea bed stay put.
constexpr float kBluff[ShoreCut::kPoints] = {0.0f, 0.55f, 1.0f, 0.4f};

constexpr Vec2 kHeadland{-425, -395};

/// Stretches of the coast road that have deep water beside them.
constexpr Rect kQuays[] = {
    {{440, -300}, {520, 110}},     // The docks.
    {{235, -500}, {345, -440}},    // The marina.
    {{-172, -520}, {-128, -440}},  // The canal's mouths.
    {{-152, 440}, {-108, 520}},
};

float LandAt(Vec2 point) {
    constexpr float kTaper = 42.0f;
    float distance = kInfinity;
    for (const Rect& quay : kQuays) {
        const Vec2 nearest{Clamp(point.x, quay.min.x, quay.max.x), Clamp(point.y, quay.min.y, quay.max.y)};
        distance = std::min(distance, Distance(point, nearest));
    }
    // 0 on a quay and 1 from 42 m away. It climbs fastest next to the quay: 21 m off it is already
    // 0.71.
    return std::sin(Clamp01(distance / kTaper) * kPi * 0.5f);
}

ShoreCut CutAt(const RimPoint& rim, Vec2 seawards) {
    const Vec2 at = Plan(rim.back);
    ShoreCut cut{.top = rim.back, .seawards = seawards, .land = LandAt(at), .bridge = rim.bridge};
    cut.sand =
        InverseLerp(-430.0f, -460.0f, at.y) * InverseLerp(-365.0f, -325.0f, at.x) * InverseLerp(330.0f, 300.0f, at.x);
    if (at.y < -400.0f && std::abs(at.x - 20.0f) < 200.0f) cut.sand = 1.0f;
    const float headland = SmoothStep(2.0f, 0.0f, Distance(at, kHeadland) / 75.0f);
    // Stretches the profile's distances out, with more variation on rock than on sand. Beyond 1.35
    // it also raises the bluff: on bare rock away from quays, 1.75 adds 3.6 m.
    const float width =
        Lerp(0.75f + 1.1f * Swell(at, 90.0f) + 0.3f * Swell(at, 19.0f), 0.9f + 0.35f * Swell(at, 120.0f), cut.sand);
    // Where the green is wide it rises to a bluff; where it is narrow a swimmer can walk out.
    const float bluff =
        (std::max(width - 1.35f, 0.0f) * 9.0f + headland * 2.5f) * Square(1.0f - cut.sand) * Square(cut.land);
    for (int i = 0; i < ShoreCut::kPoints; ++i) {
        const Vec2 step = Lerp(kRocks[i], kBeach[i], cut.sand);
        // Point 0 has no distance out and skips the headland's push, so it stays below the back of
        // the pavement. At a quay it drops by 6 m, or to the sea bed, while `top` stays up; that
        // leaves an upright wall between them.
        const float out = (step.x * width + (i > 0 ? headland * 28.0f : 0.0f)) * Lerp(0.45f, 1.0f, cut.land);
        const float height = step.y + kBluff[i] * bluff - (1.0f - cut.land) * 6.0f;
        cut.points[i] = Lift(at + seawards * out, std::max(kSeaBed, height));
    }
    return cut;
}

}  // namespace

Vec3 ShoreCut::At(float across) const {
    // Holding the index at 5 lets `across` 6 reach the last point as the end of the last leg.
    // `across` must not be negative.
    const int index = std::min(FloorToInt(across), kPoints - 2);
    return Lerp(points[index], points[index + 1], across - index);
}

const std::vector<ShoreCut>& ShoreCuts() {
    static const std::vector<ShoreCut> cuts = [] {
        constexpr float kSmoothing = 45.0f;  // Cuts that followed every bend of the road would cross out at sea.
        const Block& shore = StreetMap::Get().Shore();
        const Path& edge = shore.fronts.front();
        std::vector<ShoreCut> result;
        for (const RimPoint& rim : shore.rim) {
            const float along = edge.Nearest(Plan(rim.back));
            // The chord spans 45 m either way, and Repeat carries it over the loop's seam. The
            // shore lies to the right of its front, so the chord's right points out to sea.
            const Vec2 chord =
                edge.At(Repeat(along + kSmoothing, edge.Length())) - edge.At(Repeat(along - kSmoothing, edge.Length()));
            result.push_back(CutAt(rim, RightOf(chord.Normalized())));
        }
        return result;
    }();
    return cuts;
}

Vec3 OnShore(Vec2 point, float across) {
    const auto distance = [&](const ShoreCut& cut) { return Distance(Plan(cut.At(across)), point); };
    return std::ranges::min_element(ShoreCuts(), {}, distance)->At(across);
}

Vec2 ShoreCut::WaterEdge() const {
    // The walk ends because the last point lies on the sea bed. If the heights on either side are
    // 1 m above the sea and 3 m below it, the edge lies a quarter of the way between them.
    int wet = 0;
    while (points[wet].y > kSeaLevel) ++wet;
    const Vec3 above = points[std::max(wet - 1, 0)], below = points[wet];
    return Plan(Lerp(above, below, InverseLerp(above.y, below.y, kSeaLevel)));
}

}  // namespace Corvid::Content::City
