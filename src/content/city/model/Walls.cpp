/*
 * Turns ground plans into walls, cladding, bands and roofs, and supplies the panels and ledges
 * that fittings are made of. EachEdge takes a plan's sides in order, and the plain, pictured and
 * clad walls as well as EachWall rest on it, so a wall's index means the same throughout. Plans
 * must run anticlockwise for walls to face outwards. Most functions fill one builder with its
 * current brush; PitchedRoof and EachWall work on a Site and its frame.
 */
#include "content/city/model/Walls.h"

namespace Corvid::Content::City {
namespace {

void EachEdge(const Outline& plan, const auto& visit) {
    // The remainder joins the last point to the first. An empty plan has no edges.
    for (std::size_t i = 0; i < plan.size(); ++i) visit(plan[i], plan[(i + 1) % plan.size()]);
}

/// The part of a cladding that shows so many bays and floors, from a place that `variant` picks.
Rect Cutting(Cladding cladding, int bays, int floors, int variant) {
    const Rect whole = Atlas::Get().claddings[static_cast<int>(cladding)];
    const Vec2 cell = Scale(whole.Size(), {1.0f / Atlas::kCladdingBays, 1.0f / Atlas::kCladdingFloors});
    // The remainders keep the cut inside the picture: of ten bays, a cut of four may start at 0 to
    // 6. This needs a `variant` that isn't negative and no more bays or floors than the picture
    // has. The factor 7 makes rows change differently from columns.
    const Vec2 first{static_cast<float>(variant % (Atlas::kCladdingBays - bays + 1)),
                     static_cast<float>(variant * 7 % (Atlas::kCladdingFloors - floors + 1))};
    const Vec2 corner = whole.min + Scale(first, cell);
    return {corner, corner + Vec2{bays * cell.x, floors * cell.y}};
}

void CladWall(MeshBuilder& m, Vec2 from, Vec2 to, const Storeys& storeys, int variant) {
    // Rounded so that whole bays fill the wall: 10 m at 3 m a bay gives three bays of 3.33 m.
    const int bays = std::max(1, RoundToInt(Distance(from, to) / storeys.bay));
    // A quad can't show more than the whole picture, so larger walls are split into pieces of at
    // most that size.
    for (int bay = 0; bay < bays; bay += Atlas::kCladdingBays) {
        const int across = std::min(bays - bay, Atlas::kCladdingBays);
        const Vec2 a = Lerp(from, to, static_cast<float>(bay) / bays),
                   b = Lerp(from, to, static_cast<float>(bay + across) / bays);
        for (int floor = 0; floor < storeys.count; floor += Atlas::kCladdingFloors) {
            const int up = std::min(storeys.count - floor, Atlas::kCladdingFloors);
            const float low = storeys.bottom + floor * storeys.height, high = low + up * storeys.height;
            // A piece as large as the picture has just one possible cut, so the variant tells only
            // on smaller ones.
            m.Quad(Lift(a, low), Lift(a, high), Lift(b, high), Lift(b, low),
                   Cutting(storeys.cladding, across, up, variant + bay));
        }
    }
}

}  // namespace

Outline Footprint(float left, float right, float near, float far) {
    // Anticlockwise as long as `left` is less than `right` and `near` less than `far`.
    return {{left, near}, {right, near}, {right, far}, {left, far}};
}

Outline Moved(Outline plan, Vec2 offset) {
    for (Vec2& point : plan) point += offset;
    return plan;
}

Outline Circle(Vec2 centre, float radius, int sides) {
    return Moved(Ellipse({radius, radius}, sides), centre);
}

void Walls(MeshBuilder& m, const Outline& plan, float bottom, float top, float foot) {
    EachEdge(plan, [&](Vec2 a, Vec2 b) {
        const std::size_t mark = m.Mark();
        m.Quad(Lift(a, bottom), Lift(a, top), Lift(b, top), Lift(b, bottom));
        // Corners 0 and 3 of the quad are its lower ones, so the shade fades out towards the top.
        // Another corner order above would need other numbers here.
        for (const int corner : {0, 3}) m.Since(mark)[corner].color = m.brush.color.Shaded(foot);
    });
}

void Wall(MeshBuilder& m, Vec3 from, Vec3 to, float height, const Rect& picture, float tile) {
    // The picture is stretched to fit a whole number of times: 5.4 m at a tile of 2 gives three
    // pieces of 1.8 m.
    const int count = std::max(1, RoundToInt(Distance(from, to) / tile));
    for (int i = 0; i < count; ++i) {
        const Vec3 a = Lerp(from, to, static_cast<float>(i) / count), b = Lerp(from, to, (i + 1.0f) / count);
        m.Quad(a, a + kUp * height, b + kUp * height, b, picture);
    }
}

void Walls(MeshBuilder& m, const Outline& plan, float bottom, float top, const Rect& picture, float tile) {
    EachEdge(plan, [&](Vec2 a, Vec2 b) { Wall(m, Lift(a, bottom), Lift(b, bottom), top - bottom, picture, tile); });
}

void Lid(MeshBuilder& m, const Outline& plan, float height) {
    m.Polygon(AtY(plan, height), kUp);
}

void Band(MeshBuilder& m, const Outline& plan, float bottom, float height, float out) {
    // A negative inset grows the plan.
    m.ExtrudeY(Inset(plan, -out), bottom, bottom + height);
}

void Parapet(MeshBuilder& m, const Outline& plan, float height, Color wall, Color roof) {
    const Outline outer = Inset(plan, -0.25f), inner = Inset(plan, 0.3f);
    // The rings climb the outside, cross the top and go down inside. For a height of 10 they lie
    // at 9.7, 10, 10.8, 10.8 and 10.05. The last takes the roof's colour, and its cap is the roof;
    // the start stays open, where the walls go on below.
    m.Paint(wall).Loft({{AtY(plan, height - 0.3f)},
                        {AtY(outer, height)},
                        {AtY(outer, height + 0.8f)},
                        {AtY(inner, height + 0.8f)},
                        {AtY(inner, height + 0.05f), Brush{roof}}},
                       {.capStart = false});
}

void Clad(MeshBuilder& m, const Outline& plan, const Storeys& storeys) {
    // Full glow lets the windows shine. The caller's value is put back afterwards, as the brush is
    // shared.
    const float glow = std::exchange(m.brush.glow, 1.0f);
    int variant = storeys.variant;
    // Each wall gets the next variant, so that neighbours don't show the same windows.
    EachEdge(plan, [&](Vec2 a, Vec2 b) { CladWall(m, a, b, storeys, variant++); });
    m.brush.glow = glow;
}

void EachWall(Site& site, const Outline& plan, const std::function<void(float, int)>& model) {
    int index = 0;
    EachEdge(plan, [&](Vec2 a, Vec2 b) {
        // The frame sits at the middle of the edge, at height 0, and its z points into the
        // building. For a Footprint, index 0 is the front.
        site.Within(At(Lift((a + b) * 0.5f, 0.0f), Bearing(-RightOf(b - a))), [&] { model(Distance(a, b), index++); });
    });
}

void Panel(MeshBuilder& m, Vec2 foot, Vec2 size, const Rect& picture, float out) {
    const float left = foot.x - size.x * 0.5f, right = left + size.x, top = foot.y + size.y;
    m.Quad({left, foot.y, -out}, {left, top, -out}, {right, top, -out}, {right, foot.y, -out}, picture);
}

void Ledge(MeshBuilder& m, Vec2 foot, Vec3 size) {
    const float l = foot.x - size.x * 0.5f, r = l + size.x, b = foot.y, t = b + size.y, z = -size.z;
    m.Quad({l, b, z}, {l, t, z}, {r, t, z}, {r, b, z});
    m.Quad({l, t, z}, {l, t, 0}, {r, t, 0}, {r, t, z});
    m.Quad({l, b, 0}, {l, t, 0}, {l, t, z}, {l, b, z});
    m.Quad({r, b, z}, {r, t, z}, {r, t, 0}, {r, b, 0});
    // The back is left out, as it lies against the wall, and so is the underside of a ledge that
    // starts 1 m up or lower.
    if (b > 1.0f) m.Quad({l, b, 0}, {l, b, z}, {r, b, z}, {r, b, 0});
}

void PitchedRoof(Site& site, const Roof& roof) {
    constexpr float kFascia = 0.22f;
    // Everything below is modelled with the ridge along x. For a ridge along z the sides are
    // swapped here and the frame is turned by 90 degrees.
    const Vec2 half = (roof.ridgeAlongZ ? Vec2{roof.size.y, roof.size.x} : roof.size) * 0.5f;
    // A roof of 10 by 8 m with a rise of 3, no hip and the usual eaves has x 5.45, z 4.45, a ridge
    // out to 5.45 and its top at 3.22.
    const float x = half.x + roof.eaves, z = half.y + roof.eaves, ridge = x - roof.hip, top = roof.rise + kFascia;
    const Vec3 slope[] = {{-x, kFascia, -z}, {-ridge, top, 0}, {ridge, top, 0}, {x, kFascia, -z}};
    // A gable stands on the end wall, inside the eaves; a hip starts at their outer edge.
    const float end = roof.hip > 0.0f ? x : half.x;
    // Each pass makes one slope and one end, and the half turn supplies the others.
    for (const float turn : {0.0f, 180.0f}) {
        site.Within(At(roof.base, turn + (roof.ridgeAlongZ ? 90.0f : 0.0f)), [&] {
            // Zero areas: it carries whatever lands there but isn't offered to walkers.
            site.Floor(slope, 0);
            site.close.Paint(roof.color).Quad(slope[0], slope[1], slope[2], slope[3], Atlas::Get().tiles);
            site.Sketch(Reach::Distant, [&](MeshBuilder& m) {
                m.Paint(roof.color.Shaded(0.9f)).Quad(slope[0], slope[1], slope[2], slope[3]);
            });
            site.Draw(Reach::Distant, [&](MeshBuilder& m) {
                const float foot = roof.hip > 0.0f ? kFascia : 0.0f;
                m.Paint(roof.hip > 0.0f ? roof.color.Shaded(0.9f) : roof.gable);
                // With a hip the tip leans in to the end of the ridge. Without one it stays above
                // the gable's foot, and the triangle is upright.
                m.Triangle({end, foot, -z}, {std::min(ridge, end), roof.rise + foot, 0}, {end, foot, z});
            });
            MeshBuilder& m = site.close.Paint(Palette::kChalk);
            const Vec3 drop = kUp * kFascia;
            m.Quad(slope[0] - drop, slope[0], slope[3], slope[3] - drop);
            if (roof.hip > 0.0f) {
                m.Quad({x, 0, -z}, {x, kFascia, -z}, {x, kFascia, z}, {x, 0, z});
                // Half of the flat underside; the other pass adds the other half. A hipped roof is
                // then done, as it has no sloping edges to board.
                return m.Triangle({-x, 0, -z}, {x, 0, -z}, {x, 0, z});
            }
            // Boards along both sloping ends of a gabled roof, then an underside parallel to the
            // slope, so the overhang looks solid from below.
            m.Quad(slope[3] - drop, slope[3], slope[2], slope[2] - drop);
            m.Quad(slope[1] - drop, slope[1], slope[0], slope[0] - drop);
            m.Quad(slope[3] - drop, slope[2] - drop, slope[1] - drop, slope[0] - drop);
        });
    }
}

}  // namespace Corvid::Content::City
