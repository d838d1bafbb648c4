/*
 * Lays out a park: a pond with a gravel walk around it, a bandstand, two knolls, four paths and
 * scattered woods. PondEdge is the shared measure, giving the shore, the bank, the walk and the
 * treeless clearing as the same outline at different margins. Park builds the paths from the edge
 * of the walk and then passes them to Woods, which needs them to keep trees off the gravel.
 */
#include "content/city/Places.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City::Models {
namespace {

using namespace Palette;

constexpr Color kGravel = Color::Hex(0xE2D3B0);
constexpr float kPathWidth = 4.0f;
constexpr Vec2 kKnolls[] = {{-42, 32}, {50, 122}};
constexpr float kKnollRadius = 19.0f;

// Bends a unit circle into the shore and moves it out by the margin, or in when that is negative.
// The wobble depends on the point alone, so index i lies in the same direction from kPond at any
// margin, and outlines can be paired point by point.
Outline PondEdge(float margin) {
    Outline edge = Ellipse({1, 1}, 22);
    for (Vec2& point : edge)
        point = kPond + Scale(point, Vec2{34, 23} * (0.78f + 0.34f * Swell(point * 10.0f, 13.0f))) + point * margin;
    return edge;
}

void Ribbon(Site& site, const Outline& inner, const Outline& outer, bool closed) {
    // An open ribbon stops one short, so its ends are not joined. Adding 1 on the left, rather
    // than subtracting from the unsigned size, also keeps an empty outline from looping. Both
    // outlines need the same number of points.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < inner.size(); ++i) {
        const std::size_t next = (i + 1) % inner.size();
        site.Patch(kGravel, {inner[i], outer[i], outer[next], inner[next]});
    }
}

void Pond(Site& site) {
    constexpr float kDepth = 0.2f;
    const Outline water = PondEdge(0.0f), bank = PondEdge(6.0f), walk = PondEdge(6.0f + kPathWidth);
    const Outline deep = PondEdge(-7.0f);
    for (std::size_t i = 0; i < water.size(); ++i) {
        const std::size_t next = (i + 1) % water.size();

        Fence(site, Fencing::Kerb, {Lift(water[i], 0), Lift(water[next], 0)});
        const Vec3 side = Lift(Lerp(water[i], bank[i], 0.8f), 0);
        if (i % 4 == 0) site.Put(Lamp::Lantern, side);
        if (i % 4 == 2) site.Put(Breakable::Bench, side, Bearing(kPond - water[i]));
        if (i % 4 == 3) site.Put(Tree::Blossom, Lift(Lerp(water[i], bank[i], 0.5f), 0));
        // Pads float 0.03 above the water, clear of its plane.
        Lid(site.close.Paint(kLeaf), Circle(Lerp(water[i], deep[i], site.rng.Range(0.2f, 0.9f)), 0.6f, 6),
            kDepth + 0.03f);
        if (i % 3 == 0) Tuft(site, Lift(Lerp(water[i], deep[i], 0.15f), 0), 1.7f);
    }
    Lid(site.water.Paint(Lerp(kShallows, kDeepSea, 0.4f)), water, kDepth);
    // The pond is not dug: its bed is a patch on the ground, and the water lies 0.2 above it.
    site.Patch(kShallows.Shaded(0.9f), water);
    Ribbon(site, bank, walk, true);
    Boat(site, At(Lift(kPond + Vec2{9, 2}, 0), 50), 4.0f, false);
    Boat(site, At(Lift(kPond + Vec2{-12, -4}, 0), 200), 5.0f, true);
}

void Bandstand(Site& site) {
    const Vec3 at = Lift(kBandstand, 0);
    site.Patch(kCream, Circle(kBandstand, 7.5f, 8));
    for (const Vec2 post : Circle(kBandstand, 5.0f, 8))
        site.Mass(kChalk, Lift(post, 0), {0.3f, 4.2f, 0.3f}, Reach::Middle);
    site.Draw(Reach::Distant, [&](MeshBuilder& m) {
        m.Paint(kCream, 0.0f, 0.6f).Lathe(at, {{5.4f, 4.0f}, {5.6f, 4.6f}}, 8, Shading::Flat);
        m.Paint(kTeal).Lathe(at, {{6.3f, 4.6f}, {2.6f, 6.2f}, {0.7f, 8.0f}, {0, 9.8f}}, 8, Shading::Flat);
    });
    const Outline posts = Circle(kBandstand, 5.0f, 8);
    // Stepping by two puts railings on alternate sides and leaves four open. Reading i + 1 without
    // wrapping needs an even number of posts.
    for (std::size_t i = 0; i < posts.size(); i += 2) {
        Fence(site, Fencing::Railing, {Lift(posts[i], 0), Lift(posts[i + 1], 0)});
        Bush(site, Lift(kBandstand + ((posts[i] + posts[i + 1]) * 0.5f - kBandstand) * 1.25f, 0), 0.9f,
             Color::Hex(0xE9799B));
    }
    site.Pool(at, 9.0f);
}

void Woods(Site& site, const Lot& lot, const std::vector<Path>& paths) {
    constexpr Tree kTrees[] = {Tree::Plane, Tree::Plane, Tree::Plane, Tree::Maple, Tree::Pine, Tree::Blossom};
    const Outline clearing = PondEdge(14.0f);
    for (int i = 0; i < 12 * 12; ++i) {
        // One spot per cell of a 12 by 12 grid. Jitter of 0.2 to 0.8 keeps neighbours in a row at
        // least 0.4 of a cell apart; i / 12 is a whole-number row.
        const Vec2 at{(i % 12 + site.rng.Range(0.2f, 0.8f)) * lot.width / 12 - lot.width * 0.5f,
                      (i / 12 + site.rng.Range(0.2f, 0.8f)) * lot.depth / 12};
        const bool onPath = std::ranges::any_of(paths, [&](const Path& path) { return path.DistanceTo(at) < 6.5f; });
        const bool onKnoll =
            std::ranges::any_of(kKnolls, [&](Vec2 knoll) { return Distance(at, knoll) < kKnollRadius; });
        if (onPath || onKnoll || Contains(clearing, at) || Distance(at, kBandstand) < 16.0f ||
            Places::Get().IsAnyWithin(Lift(lot.ToPlan(at)), 5.0f))
            continue;
        // Tufts land up to 4 from the spot. As that is at least 6.5 from a path's centre line,
        // they miss the gravel, which reaches 2.
        for (int tuft = 0; tuft < 3; ++tuft) Tuft(site, Lift(at, 0) + site.rng.OnSphere().Flat() * 4.0f);
        const Tree kind = site.rng.Pick(kTrees);
        // Swell varies the odds from place to place, so trees gather in some areas and bushes in
        // others.
        site.rng.Chance(0.35f + 0.65f * Swell(at, 50.0f)) ? site.Plant(kind, Lift(at, 0), site.rng.Range(1.1f, 1.8f))
                                                          : Bush(site, Lift(at, 0), 1.4f);
    }
}

}  // namespace

void Park(Site& site, const Lot& lot) {
    Pond(site);
    Bandstand(site);
    for (const Vec2 knoll : kKnolls) {
        Mound(site, knoll, {kKnollRadius, kKnollRadius}, 3.6f, kGrass);
        site.Plant(Tree::Maple, Lift(knoll, 3.6f), 1.7f);
    }
    const Outline walk = PondEdge(6.0f + kPathWidth);
    // The indices pick the stretch of walk where a path arrives, and the midpoint puts its end on
    // that edge. They depend on PondEdge making 22 points, so a new count means new indices.
    const std::vector<Path> paths{Path::Swept({{0, 0}, {0, 18}, {-10, 34}, Lerp(walk[16], walk[15], 0.5f)}),
                                  Path::Swept({{83.5f, 60}, {66, 60}, {56, 84}, Lerp(walk[21], walk[0], 0.5f)}),
                                  Path::Swept({{-83.5f, 70}, {-70, 70}, {-64, 88}, Lerp(walk[10], walk[11], 0.5f)}),
                                  Path::Swept({{20, 161}, {20, 144}, {-2, 134}, Lerp(walk[4], walk[5], 0.5f)})};
    for (const Path& path : paths) {
        Ribbon(site, path.Shifted(kPathWidth * -0.5f).Points(), path.Shifted(kPathWidth * 0.5f).Points(), false);
        // Lamps stand 0.8 beyond one edge of the gravel and beds lie on the other side. A path of
        // length 12 or less gets neither.
        for (float along = 12.0f; along < path.Length(); along += 22.0f) {
            site.Put(Lamp::Lantern, Lift(path.Beside(along, 2.8f), 0));
            FlowerBed(site, Lift(path.Beside(along, -4.2f), 0), {2.2f, 2.2f});
        }
    }
    Woods(site, lot, paths);
}

}  // namespace Corvid::Content::City::Models
