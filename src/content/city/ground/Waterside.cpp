/*
 * Builds the places where land meets water: beaches, rocky banks, quays, the canal and the islands
 * on the horizon. ModelShore walks pairs of neighbouring cuts and lets their `land` and `sand`
 * choose between slope, wall, railing and dressing; ModelCanal does the like for a canal block
 * from its fronts and rim. The helpers write into the meshes, floor and solids of the Site they
 * are given. They also share its random stream, so a draw added or removed changes what is placed
 * after it.
 */
#include "content/city/ground/Ground.h"
#include "content/city/model/Fittings.h"
#include "content/city/plan/Shore.h"
#include "content/city/plan/Venue.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr Color kQuayStone = Color::Hex(0xBDB39F);
constexpr float kSlipWidth = 3.6f;

constexpr Color kDrySand = Lerp(kSand, kChalk, 0.3f);
// Both tables are indexed by a cut's point and mixed by its `sand`, so each needs at least
// ShoreCut::kDryPoints entries.
constexpr Color kSandBands[] = {kDrySand.Shaded(0.96f), kDrySand, kDrySand, Color::Hex(0xE0CBA0), Color::Hex(0xB5A67E)};
constexpr Color kRockBands[] = {kGrass, kGrass, Color::Hex(0x97B562), Color::Hex(0xB3AA98), Color::Hex(0x7C8386)};

Color ShoreColor(const ShoreCut& cut, int point) {
    // Points beyond the dry ones reuse the last band, which keeps the index inside the tables.
    const int band = std::min(point, ShoreCut::kDryPoints - 1);
    return Lerp(kRockBands[band], kSandBands[band], cut.sand);
}

/// A quad that faces up, whose colour runs from corner to corner.
void Graded(MeshBuilder& m, const std::array<std::pair<Vec3, Color>, 4>& corners) {
    const std::size_t mark = m.Mark();
    m.Polygon(std::array{corners[0].first, corners[1].first, corners[2].first, corners[3].first}, kUp);
    // Colours go out by position, so Polygon has to add exactly one vertex per corner, in the
    // order given.
    for (int corner = 0; Vertex & vertex : m.Since(mark)) vertex.color = corners[corner++].second;
}

// Joins two neighbouring cuts strip by strip. The floor takes in all the strips, those under water
// too, while only the dry ones are drawn.
void Slope(Site& site, const ShoreCut& a, const ShoreCut& b) {
    const auto corner = [](const ShoreCut& cut, int point) {
        return std::pair{cut.points[point], ShoreColor(cut, point)};
    };
    for (int i = 1; i < ShoreCut::kPoints; ++i) {
        const std::array corners{a.points[i - 1], b.points[i - 1], b.points[i], a.points[i]};
        // The lowest of the four corners decides, so a strip that dips to within 0.3 m of the sea
        // at one corner is not walkable at all.
        const bool dry = std::ranges::min(corners, {}, &Vec3::y).y > kSeaLevel + 0.3f;
        site.Floor(corners, dry ? kWalkArea : 0);
        if (i >= ShoreCut::kDryPoints) continue;
        // The same quads go into both sheets, so that the near and the far ground agree in shape
        // and colour.
        for (MeshBuilder* sheet : {&site.earth, &site.farGround})
            Graded(*sheet, {corner(a, i - 1), corner(b, i - 1), corner(b, i), corner(a, i)});
    }
}

/// Surf along the water's edge, and turquoise water that deepens away from it.
void Shallows(Site& site, const ShoreCut& a, const ShoreCut& b) {
    // `out` is the distance seawards of the water's edge before scaling. The first row lies 1 m
    // inland, so the surf laps over the ground, and the last has no alpha, so the sheet ends
    // without a visible rim.
    constexpr struct {
        float out;
        Color color;
    } kBands[] = {{-1.0f, kWhite},
                  {1.0f, Color::Hex(0xF2FBF7, 0.95f)},
                  {2.4f, Color::Hex(0x9BE3D6, 0.95f)},
                  {13.0f, kShallows.WithAlpha(0.85f)},
                  {46.0f, kShallows.WithAlpha(0.0f)}};
    for (std::size_t i = 1; i < std::size(kBands); ++i) {
        const auto corner = [&](const ShoreCut& cut, std::size_t band) {
            // Rock narrows the bands to 0.55 of their width on sand, and the swell varies them
            // along the coast. With a swell of 0.5 the 13 m row lies 13 m out on pure sand and
            // 7.15 m out on pure rock. Only the cut itself goes into this, so the strips on both
            // sides of it share the same corners.
            const float out =
                kBands[band].out * Lerp(0.55f, 1.0f, cut.sand) * Lerp(0.6f, 1.4f, Swell(Plan(cut.top), 17.0f));
            const Color color = kBands[band].color;
            // Squaring `land` makes the colour fade quickly towards a quay: at 0.5, an alpha of
            // 0.95 drops to about 0.24. The 2 cm lift keeps the sheet off the plane of the sea.
            return std::pair{Lift(cut.WaterEdge() + cut.seawards * out, kSeaLevel + 0.02f),
                             color.WithAlpha(color.a * Square(cut.land))};
        };
        Graded(site.shallows, {corner(a, i - 1), corner(b, i - 1), corner(b, i), corner(a, i)});
    }
}

void Sunbed(Site& site, Vec3 at, float yaw) {
    constexpr Color kTowels[] = {kDanger, kArmour, kAccent, kChalk, kTeal};
    Parasol(site, at);
    // Pushed after the parasol, which therefore stays in the caller's frame; only the beds turn
    // with `yaw`.
    const auto scope = site.close.Push(At(at, yaw));
    site.close.Paint(site.rng.Pick(kTowels));
    site.close.Mirrored([&] {
        site.close.ExtrudeX({{1.3f, -0.1f}, {1.3f, 0.28f}, {0, 0.3f}, {-0.6f, 0.7f}, {-0.3f, -0.1f}}, 0.5f, 1.15f);
    });
}

void BeachHut(Site& site, const Pose& foot) {
    constexpr Color kPaints[] = {Color::Hex(0xF08A7A), Color::Hex(0x7CC7D0), Color::Hex(0xF4D06F), Color::Hex(0x9FD3A4),
                                 Color::Hex(0x8FAEE5)};
    site.Within(foot, [&] {
        // Picked once outside Draw, so that the walls and the roof's trim get the same paint.
        const Color paint = site.rng.Pick(kPaints);
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            Walls(m.Paint(paint), Footprint(-1.4f, 1.4f, 0, 3), -0.5f, 2.9f, Atlas::Get().ribs, 4.0f);
        });
        // Shares its numbers with the walls and the roof: -0.5 + 3.4 = 2.9, the height of the
        // eaves. Change them together.
        site.Solid({0, -0.5f, 1.5f}, {2.8f, 3.4f, 3.0f});
        PitchedRoof(site, {{0, 2.9f, 1.5f}, {2.8f, 3.0f}, 1.1f, kChalk, paint, true, 0.0f, 0.25f});
        Door(site, 0.0f, kChalk);
    });
}

void LifeguardTower(Site& site, const Pose& foot) {
    site.Within(foot, [&] {
        // The legs lean inwards, from 1.5 times the corner at the foot to 1.1 times at the
        // platform. They start 0.5 m down, so that they still reach the sand where it slopes.
        for (const Vec2 leg : RoundedRect({2, 2}, 0.0f))
            site.close.Paint(kChalk).Cylinder(Lift(leg * 1.5f, -0.5f), Lift(leg * 1.1f, 2.3f), 0.1f, 4);
        site.close.Box({0, 2.3f, 0.4f}, {3.2f, 0.16f, 3.8f});
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            m.Paint(kAccent).Box({0, 3.4f, 0}, {2.4f, 2.1f, 2.4f});
            m.Paint(kDanger).TaperedBox({0, 4.45f, 0.2f}, {3.4f, 3.8f}, {0.4f, 0.4f}, 0.9f);
        });
        EachWall(site, RoundedRect({2.4f, 2.4f}, 0.0f), [&](float, int) { Window(site, {0, 3.2f}, {1.7f, 1.0f}, 3); });
        Flag(site, {1.5f, 2.3f, 2.1f}, 4.6f, kDanger);
        site.Solid(kZero, {2.6f, 4.5f, 2.6f});
    });
}

void DressBeach(Site& site, const ShoreCut& a, const ShoreCut& b, std::size_t index) {
    const auto spot = [&](float low, float high) {
        // A statement of its own fixes the order of the two draws, which C++ leaves open between
        // the arguments of one call.
        const float across = site.rng.Range(low, high);
        return Lerp(a.At(across), b.At(across), site.rng.Range(0.2f, 0.8f));
    };
    const float seawards = Bearing(a.seawards);
    const Vec3 palm = spot(0.2f, 0.9f);
    if (site.rng.Chance(0.6f)) site.Plant(Tree::Palm, palm, site.rng.Range(0.9f, 1.35f));
    // A tower takes the stretch for itself, apart from a palm. Index 13 meets both this test and
    // the one for huts (13 % 11 = 2, 13 % 9 = 4) and gets only the tower.
    if (index % 11 == 2) return LifeguardTower(site, At(a.At(2.5f), seawards));
    // The rows span 1.2 to 1.6, 1.8 to 2.2 and 2.4 to 2.8, so their ranges never overlap.
    for (const float row : {1.2f, 1.8f, 2.4f}) {
        if (site.rng.Chance(0.6f)) Sunbed(site, spot(row, row + 0.4f), seawards);
    }
    // Three huts side by side: each is 2.8 m wide and they stand 3.8 m apart, which leaves 1 m
    // between them.
    for (int i = -1; index % 9 == 4 && i <= 1; ++i)
        BeachHut(site, At(a.At(1.0f) + Lift(RightOf(a.seawards), 0) * (i * 3.8f), seawards + 180.0f));
}

void DressRocks(Site& site, const ShoreCut& a, const ShoreCut& b) {
    const auto spot = [&](float low, float high) {
        const float across = site.rng.Range(low, high);
        return Lerp(a.At(across), b.At(across), site.rng.Value());
    };
    // A slow swell along the coast gathers the trees into woods with bare stretches between.
    const float wooded = Swell(Plan(a.top), 110.0f);
    for (int i = 0; i < 3; ++i) {
        // At a swell of 0.5 each try has a chance of 0.25; below about 0.14 the value is negative
        // and nothing should grow.
        if (!site.rng.Chance(wooded * 0.7f - 0.1f)) continue;
        const Vec3 at = spot(0.5f, 1.9f);
        site.Plant(a.top.z > 100.0f ? Tree::Pine : (i == 0 ? Tree::Cypress : Tree::Plane), at,
                   site.rng.Range(0.9f, 1.5f));
    }
    for (int i = 0; i < 2; ++i) {
        // The spot is drawn before the chance, so it uses up its draws whether or not a boulder
        // follows.
        const Vec3 at = spot(2.8f, 4.2f);
        if (site.rng.Chance(0.55f)) Boulder(site, at, site.rng.Range(1.0f, 3.2f));
    }
    const Vec3 shrub = spot(0.2f, 1.9f);
    site.rng.Chance(0.2f) ? Boulder(site, shrub, 1.2f) : Bush(site, shrub, 1.3f);
    for (int i = 0; i < 7; ++i) Tuft(site, spot(0.05f, 1.2f));
}

bool IsBuiltOn(Vec3 point, float margin) {
    // Only the lots of venues on the shore block count, and the point's height is ignored.
    return std::ranges::any_of(VenuesOf(StreetMap::Get().Shore()),
                               [&](Venue venue) { return LotOf(venue).Contains(Plan(point), margin); });
}

/// Along the back of the pavement from `a` to `b`, wherever the water and not a venue's ground lies beyond it, so that
/// the railing runs right up to the side of a quay that juts out.
void Railing(Site& site, const ShoreCut& a, const ShoreCut& b) {
    // The line is sampled at most kStep apart, so a gap or lot narrower than that can fall between
    // two samples. Each sample looks kBeyond out from the pavement, past the railing itself.
    constexpr float kStep = 0.5f, kBeyond = 1.0f;
    const auto at = [&](float t) { return Lerp(a.top, b.top, t); };
    const auto open = [&](float t) {
        return !IsBuiltOn(at(t) + Lift(Lerp(a.seawards, b.seawards, t), 0.0f) * kBeyond, 0.0f);
    };
    // At least one step, so that two cuts at the same place don't lead to a division by zero.
    const int steps = std::max(1, CeilToInt(Distance(a.top, b.top) / kStep));
    // Where the current open run began, as a share of the way from `a` to `b`; -1 means that there
    // is none.
    float from = open(0.0f) ? 0.0f : -1.0f;
    for (int i = 1; i <= steps; ++i) {
        float low = float(i - 1) / steps, high = float(i) / steps;
        if (open(low) == open(high)) continue;
        const bool opening = open(high);
        // Halves the step around the change. The midpoint replaces whichever end has the same
        // state, so the two ends keep straddling the boundary; ten halvings narrow 0.5 m to about
        // half a millimetre.
        for (int halving = 0; halving < 10; ++halving)
            (open((low + high) * 0.5f) == opening ? high : low) = (low + high) * 0.5f;
        if (opening) {
            // The open side of the boundary is `high` when a run begins and `low` when it ends, so
            // the railing never enters a lot.
            from = high;
        } else {
            Fence(site, Fencing::Railing, {at(from), at(low)});
            from = -1.0f;
        }
    }
    // A run that is still open ends exactly at `b.top`, where the next pair of cuts takes over.
    if (from >= 0.0f) Fence(site, Fencing::Railing, {at(from), b.top});
}

void Moorings(Site& site, const Path& front) {
    // Boats are at most 8.5 m long and start at least 11 m apart, so they don't overlap along the
    // quay.
    for (float along = 12.0f; along < front.Length() - 12.0f; along += site.rng.Range(11.0f, 26.0f)) {
        // Keeps the water by the slipway free. It runs down from the middle of the front, so the
        // gap is centred 8 m further on: on a front of 100 m, nothing is moored between 41 and 75
        // m.
        if (std::abs(along - front.Length() * 0.5f - 8.0f) < 17.0f) continue;
        const float length = site.rng.Range(6.0f, 8.5f);
        Boat(site, At(Lift(front.Beside(along, 2.2f), kSeaLevel), Bearing(front.HeadingAt(along))), length, false);
    }
}

}  // namespace

void QuayWall(Site& site, Vec3 from, Vec3 to) {
    constexpr float kFoot = kSeaLevel - 0.4f;
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        // Marked before the wall is added, so that Darken leaves earlier geometry alone.
        const std::size_t mark = m.Mark();
        // The height comes from `from` alone, so both ends are expected at the same level. Only
        // the close mesh gets the finite limit of 6.
        Wall(m.Paint(kQuayStone), from.WithY(kFoot), to.WithY(kFoot), from.y - kFoot, Atlas::Get().ashlar,
             &m == &site.close ? 6.0f : kInfinity);
        m.Darken(kSeaLevel - 0.5f, kGroundLevel, 0.7f, mark);
    });
    // Collision reaches down to the sea bed, deeper than the drawn wall, which stops just below
    // the surface.
    site.floor.Quad(from.WithY(kSeaBed), from, to, to.WithY(kSeaBed));
}

void Slipway(Site& site, const Pose& top) {
    constexpr float kHalf = kSlipWidth * 0.5f;
    // The side view: a level landing around the origin, then a ramp down by kSlipwayDrop. It
    // shapes both the mesh and the floor, so what is seen and what is driven on stay the same.
    const Outline side{
        {-kSlipwayLanding, 0}, {kSlipwayLanding, 0}, {kSlipwayRun, -kSlipwayDrop}, {-kSlipwayLanding, -kSlipwayDrop}};
    site.Within(top, [&] {
        const std::size_t mark = site.close.Mark();
        site.close.Paint(kQuayStone.Shaded(0.92f)).ExtrudeX(side, -kHalf, kHalf);
        site.close.Darken(kSeaLevel - 2.0f, kGroundLevel, 0.5f, mark);
        site.floor.ExtrudeX(side, -kHalf, kHalf);
    });
}

void ModelCanalWater(Site& site) {
    constexpr float kHalfWidth = 21.0f, kStep = 20.0f, kFade = 90.0f;
    const Path& line = CanalLine();
    const auto corner = [&](float along, float side) {
        // Clear for 45 m from either end, then fading in over 90 m: at 90 m the share is 0.5 and
        // the alpha 0.4.
        const float inland = Clamp01((std::min(along, line.Length() - along) - 45.0f) / kFade);
        return std::pair{Lift(line.Beside(along, side * kHalfWidth), kSeaLevel + 0.02f),
                         Color::Hex(0x35A5AE, 0.8f * inland)};
    };
    // The last strip may run past the end of the line. There the distance to the end is negative,
    // so the clamp leaves it fully clear.
    for (float along = 0.0f; along < line.Length(); along += kStep) {
        Graded(site.shallows,
               {corner(along, -1), corner(along + kStep, -1), corner(along + kStep, 1), corner(along, 1)});
    }
}

// The fronts that run along the canal and don't cross it. The pointers lead into `block.fronts`,
// so the block has to outlive them unchanged. Blocks of other kinds give an empty list.
std::vector<const Path*> QuaysOf(const Block& block) {
    std::vector<const Path*> quays;
    for (const Path& front : block.fronts) {
        if (block.kind == Block::Kind::Canal && front.Crossings(CanalLine()).empty()) quays.push_back(&front);
    }
    return quays;
}

void ModelCanal(Site& site, const Block& block) {
    const std::vector<const Path*> quays = QuaysOf(block);
    for (const Path* quay : quays) {
        const float middle = quay->Length() * 0.5f;
        // The offset is 1.7 m and half the width 1.8 m, so the slipway overlaps the quay by 0.1 m
        // and leaves no crack.
        Slipway(site, At(Lift(quay->Beside(middle, kSlipWidth * 0.5f - 0.1f)), Bearing(quay->HeadingAt(middle))));
        Moorings(site, *quay);
        // Two lengths of railing, with kSlipwayGap left open in the middle for the way down.
        for (const Path& rail : {quay->Slice(0.0f, middle - kSlipwayGap * 0.5f),
                                 quay->Slice(middle + kSlipwayGap * 0.5f, quay->Length())}) {
            Fence(site, Fencing::Railing, AtY(rail.Points(), kGroundLevel));
        }
    }
    for (std::size_t i = 0; i < block.rim.size(); ++i) {
        const RimPoint &from = block.rim[i], &to = block.rim[(i + 1) % block.rim.size()];
        // Bridges have no wall here, and two equal points would give one without length.
        if (from.bridge || from.back == to.back) continue;
        QuayWall(site, from.back, to.back);
        const Vec2 middle = Plan(Lerp(from.back, to.back, 0.5f));
        // Quays have had their railing above, and a second one here would close the gap at the
        // slipway.
        const bool besideBridge =
            std::ranges::none_of(quays, [&](const Path* quay) { return quay->DistanceTo(middle) < 0.1f; });
        if (besideBridge) Fence(site, Fencing::Railing, {from.back, to.back});
    }
}

// Handles the cuts from `first` up to but not including `end`; the last cut of all joins up with
// the first.
void ModelShore(Site& site, std::size_t first, std::size_t end) {
    const std::vector<ShoreCut>& cuts = ShoreCuts();
    for (std::size_t i = first; i < end; ++i) {
        const ShoreCut &a = cuts[i], &b = cuts[(i + 1) % cuts.size()];
        if (a.bridge) continue;
        // At 1 the ground slopes into the water and at 0 there is only a quay; between them both
        // are built. With 1 and 0.95 the pair gets slope, wall and railing, and is still dressed.
        const float land = std::min(a.land, b.land);
        if (std::max(a.land, b.land) > 0.0f) {
            Slope(site, a, b);
            Shallows(site, a, b);
        }
        if (land < 1.0f) QuayWall(site, a.top, b.top);
        if (land < 0.97f) Railing(site, a, b);
        if (land < 0.9f || IsBuiltOn(a.At(1.5f), 12.0f)) continue;
        a.sand > 0.6f ? DressBeach(site, a, b, i) : DressRocks(site, a, b);
        // The chance comes first, so its draw is used up even where a venue rules the boat out.
        if (site.rng.Chance(0.08f) && !IsBuiltOn(a.points.back(), 20.0f)) {
            Boat(site, At(a.At(5.4f).WithY(kSeaLevel), site.rng.Range(20.0f, 70.0f)), 11.0f, true);
        }
    }
}

void ModelHorizon(Site& site) {
    constexpr struct {
        float bearing, distance, radius, height;
    } kIslands[] = {{-20, 1750, 420, 190}, {8, 1900, 520, 270},    {38, 1700, 330, 130},
                    {-52, 1650, 300, 120}, {-100, 1500, 190, 75},  {105, 1700, 280, 105},
                    {163, 1450, 130, 55},  {-140, 1700, 330, 140}, {-158, 1480, 110, 40}};
    // Shares of the radius and height, from the shore to the summit.
    constexpr Vec2 kProfile[] = {{1.0f, 0.0f}, {0.8f, 0.14f}, {0.55f, 0.42f}, {0.25f, 0.8f}, {0.0f, 1.0f}};
    for (const auto& island : kIslands) {
        const Vec2 centre = Heading(island.bearing) * island.distance;
        std::vector<Ring> rings;
        for (const Vec2 step : kProfile) {
            rings.push_back(
                {AtY(Circle(centre, island.radius * step.x, 11), kSeaLevel - 1.0f + island.height * step.y)});
            for (Vec3& point : rings.back().points) {
                // The jitter shrinks with the ring: the summit has no radius, so its points stay
                // together, and the shore has no height, so it stays level below the sea. It is
                // done before Draw, so that all meshes get the same island.
                point +=
                    Scale(site.rng.InSphere(),
                          Vec3{island.radius * 0.2f, island.height * step.y * 0.8f, island.radius * 0.2f} * step.x);
            }
        }
        site.Draw(Reach::Distant,
                  [&](MeshBuilder& m) { m.Paint(Color::Hex(0x4F8A6B)).Loft(rings, {.capStart = false}); });
    }
}

}  // namespace Corvid::Content::City
