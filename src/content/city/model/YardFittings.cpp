/*
 * Builds the small things that stand in yards, on roofs and by the water, each with one call that
 * adds to a shared Site. Shapes go into the site's meshes for close, middle and distant views and
 * into its lace, while plain blocks go to Solid and SolidBetween. Random colours and places come
 * from the site's rng, so adding, dropping or moving a call changes what later ones draw from it.
 * Paint leaves its colour set on a mesh, and some of the lids rely on that.
 */
#include "content/city/model/Fittings.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr Color kCheerful[] = {Color::Hex(0xE8574B), kOchre, kTeal, Color::Hex(0x4A86D0), Color::Hex(0xF08BB4)};
constexpr Color kCargo[] = {Color::Hex(0xC8503F), Color::Hex(0x3B73B5), Color::Hex(0xE6A23C), Color::Hex(0x3E9483),
                            Color::Hex(0xD9D6CE), Color::Hex(0xDB7440), Color::Hex(0x5C6B86)};

struct FenceKind {
    Color color;
    float height;
    float thickness;
    const Rect Atlas::*picture;  ///< Null when it is not lace.
};

// Indexed by the value of Fencing, so the rows must keep its order. The last three name no
// picture, which leaves it null and makes Fence loft them as solid bodies.
constexpr FenceKind kFences[] = {
    {kIron, 1.05f, 0.2f, &Atlas::railing}, {kChalk, 1.0f, 0.2f, &Atlas::pickets}, {kSteel, 2.6f, 0.3f, &Atlas::netting},
    {Color::Hex(0x4F9148), 1.15f, 0.9f},   {Color::Hex(0xD8CDB6), 0.95f, 0.5f},   {kConcrete, 0.4f, 0.6f},
};

}  // namespace

FenceSize SizeOf(Fencing kind) {
    const FenceKind& fence = kFences[static_cast<int>(kind)];
    return {fence.height, fence.thickness};
}

// Each pair of neighbouring points makes one length, so a line of fewer than two points adds
// nothing.
void Fence(Site& site, Fencing kind, const std::vector<Vec3>& line) {
    const FenceKind& fence = kFences[static_cast<int>(kind)];
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The lofted section is 0.1 taller than the fence and centred here, so its foot sinks 0.1
        // below the line while its top keeps the full height: a wall of 0.4 reaches from -0.1 to
        // 0.4.
        const Vec3 from = line[i - 1], to = line[i], up = kUp * (fence.height * 0.5f - 0.05f);
        site.SolidBetween(from, to, fence.thickness, fence.height);
        if (fence.picture) {
            Wall(site.lace.Paint(fence.color), from, to, fence.height, Atlas::Get().*fence.picture,
                 std::max(fence.height, 2.0f));
        } else {
            const Outline section = RoundedRect({fence.thickness, fence.height + 0.1f}, 0.0f);
            const Pose frame = At(up, YawOf(to - from));
            // Its ends stay upright on a slope, so that one length meets the next without a crack.
            std::vector<Ring> ends(2, {AtZ(section, 0.0f)});
            // Both ends run on by 0.03, so lengths in a straight line overlap by 0.06.
            for (Vec3& point : ends[0].points) point = from + frame.ToOuter(point - kForward * 0.03f);
            for (Vec3& point : ends[1].points) point = to + frame.ToOuter(point + kForward * 0.03f);
            site.close.Paint(fence.color).Loft(ends, {.paint = [](int, int side, Brush& brush) {
                                                   brush.color = brush.color.Shaded(side == 0 ? 1.06f : 0.92f);
                                               }});
        }
    }
}

// Runs two mirrored halves from the gap in the front, round the sides to the back. For a size of
// 20 by 30 and a gap of 4, the right half goes (2, 0.5), (9.5, 0.5), (9.5, 29.5) and ends at (0,
// 29.5), where it meets the left one, or at (2, 29.5) if `through` leaves a second gap.
void Enclose(Site& site, Fencing kind, Vec2 size, float gap, bool through) {
    constexpr float kInset = 0.5f;
    const float x = size.x * 0.5f - kInset, back = size.y - kInset;
    for (const float side : {-1.0f, 1.0f}) {
        Fence(site, kind,
              {{side * gap * 0.5f, 0, kInset},
               {side * x, 0, kInset},
               {side * x, 0, back},
               {through ? side * gap * 0.5f : 0.0f, 0, back}});
    }
}

void FlowerBed(Site& site, Vec3 at, Vec2 size) {
    site.Mass(kConcrete, at, {size.x, 0.45f, size.y});
    Lid(site.close.Paint(kLeaf.Shaded(0.8f)), Moved(RoundedRect(size - Vec2{0.3f, 0.3f}, 0.0f), Plan(at)),
        at.y + 0.48f);
    const Color bloom = site.rng.Pick(kBlooms);
    // Taking the short side off the long one keeps the outer bushes half a short side from the
    // ends. A bed of 4 by 1 gives a span of 3 and 4 bushes, 1 apart.
    const Vec3 along = size.x > size.y ? kRight * (size.x - size.y) : kForward * (size.y - size.x);
    const int count = 1 + RoundToInt(along.Length() / 1.1f);
    for (int i = 0; i < count; ++i) {
        // A square bed has one bush, which stays in the middle and must not divide by zero.
        const float share = count > 1 ? static_cast<float>(i) / (count - 1) - 0.5f : 0.0f;
        Bush(site, at + along * share + kUp * 0.45f, std::min(size.x, size.y) * 0.38f, i % 2 ? kLeaf : bloom);
    }
}

void Parasol(Site& site, Vec3 at) {
    const Color stripe = site.rng.Pick(kCheerful);
    MeshBuilder& m = site.close.Paint(kChalk);
    m.Cone(at, at + kUp * 2.7f, 0.04f, 0.03f, 3);
    // The upper ring has all its eight points in one place, so it matches the lower ring and
    // closes to a tip. An even number of sides lets the stripes alternate all the way round.
    m.Loft({{AtY(Ellipse({1.5f, 1.5f}, 8), at.y + 2.15f, Plan(at))}, {AtY(Ellipse({}, 8), at.y + 2.75f, Plan(at))}},
           {.paint = [&](int, int side, Brush& brush) { brush.color = side % 2 ? stripe : kChalk; }});
}

void CafeTable(Site& site, Vec3 at) {
    Parasol(site, at);
    site.close.Paint(kChalk).Lathe(at, {{0.05f, 0.66f}, {0.55f, 0.76f}}, 6, Shading::Flat);
    for (const float side : {-1.0f, 1.0f}) {
        // The yaw turns each chair's front towards the table: the one at +0.9 looks along -x.
        site.close.Within(At(at + kRight * (side * 0.9f), side * -90.0f), [&] {
            site.close.Paint(kWood).ExtrudeX(
                {{0.22f, 0}, {0.22f, 0.46f}, {-0.16f, 0.46f}, {-0.26f, 0.9f}, {-0.24f, 0}, {0, 0.38f}}, -0.21f, 0.21f);
        });
    }
    // Covers the table alone; the chairs begin 0.68 from the middle, outside this block.
    site.Solid(at, {1.0f, 0.76f, 1.0f});
}

void Flag(Site& site, Vec3 foot, float height, Color color) {
    const Vec3 top = foot + kUp * height, drop = kUp * -1.1f;
    site.close.Paint(kChalk).Cone(foot, top + kUp * 0.2f, 0.09f, 0.04f, 4);
    const Vec3 ripple[] = {top, top + Vec3{0.7f, -0.05f, 0.2f}, top + Vec3{1.3f, -0.15f, -0.1f},
                           top + Vec3{2.0f, -0.25f, 0.15f}};
    // Neighbouring quads share an edge, so the cloth has no gaps.
    for (int i = 0; i < 3; ++i)
        site.lace.Paint(color).Quad(ripple[i] + drop, ripple[i], ripple[i + 1], ripple[i + 1] + drop);
}

void RoofClutter(Site& site, Vec3 centre, Vec2 size) {
    // Stays within 0.3 of the size from the centre, so on a roof of 20 by 10 it picks x within 6
    // and z within 3. Braces evaluate x before z, which keeps the draws in a fixed order.
    const auto spot = [&] {
        return centre + Vec3{size.x * site.rng.Range(-0.3f, 0.3f), 0, size.y * site.rng.Range(-0.3f, 0.3f)};
    };
    // Picked outside the lambda, so that the stairs stand in one place however often Draw calls
    // it.
    const Vec3 stairs = spot();
    site.Draw(Reach::Middle, [&](MeshBuilder& m) { m.Paint(kConcrete).Box(stairs + kUp * 1.3f, {3.2f, 2.6f, 4.0f}); });
    for (int i = 0; i < 3; ++i) {
        const Outline unit = Moved(RoundedRect({2.2f, 1.4f}, 0.0f), Plan(spot()));
        // Units may overlap, so each is 0.15 taller than the last to keep their lids out of one
        // plane.
        const float top = centre.y + 1.0f + i * 0.15f;
        Walls(site.close.Paint(kSteel), unit, centre.y, top, Atlas::Get().louvres, 3.0f);
        Lid(site.close, unit, top);
    }
}

void ContainerStack(Site& site, const Pose& foot, int count) {
    const Outline plan = RoundedRect(Plan(kContainerSize), 0.0f);
    site.Within(foot, [&] {
        for (int level = 0; level < count; ++level) {
            const Color paint = site.rng.Pick(kCargo);
            const float bottom = level * kContainerSize.y, top = bottom + kContainerSize.y;
            Walls(site.close.Paint(paint), plan, bottom + 0.15f, top, Atlas::Get().ribs, 6.0f);
            Walls(site.close.Paint(paint.Shaded(0.6f)), plan, bottom, bottom + 0.15f);
            Walls(site.middle.Paint(paint.Shaded(0.92f)), plan, bottom, top);
            // The rest is for the top container only: from afar the whole stack is one block in
            // its colour.
            if (level + 1 < count) continue;
            Walls(site.distant.Paint(paint), plan, 0.0f, top);
            site.Draw(Reach::Distant, [&](MeshBuilder& m) { Lid(m.Paint(paint), plan, top); });
        }
        site.Solid(kZero, kContainerSize.WithY(kContainerSize.y * count));
    });
}

void Crates(Site& site, const Pose& foot) {
    site.Within(foot, [&] {
        // The lower two leave a gap of 0.1 between them; the third spans x from -1.1 to 0.2 and so
        // rests on both.
        for (const Vec3 at : {Vec3{-0.7f, 0, 0}, {0.7f, 0, 0.15f}, {-0.45f, 1.25f, 0.05f}}) {
            const Outline plan = Moved(RoundedRect({1.3f, 1.3f}, 0.0f), Plan(at));
            Walls(site.close.Paint(kWood.Shaded(site.rng.Range(1.0f, 1.25f))), plan, at.y, at.y + 1.25f,
                  Atlas::Get().planks, 2.0f);
            Lid(site.close, plan, at.y + 1.25f);
        }
        site.Solid(kZero, {2.7f, 1.25f, 1.4f});
        site.Solid({-0.45f, 1.25f, 0.05f}, {1.3f, 1.25f, 1.3f});
    });
}

void Boat(Site& site, const Pose& pose, float length, bool mast) {
    const Color paint = site.rng.Pick(kCheerful);
    const Outline deck{{-0.13f, -0.5f}, {0.13f, -0.5f},  {0.17f, -0.05f}, {0.12f, 0.27f},
                       {0, 0.5f},       {-0.12f, 0.27f}, {-0.17f, -0.05f}};
    // Everything inside is a share of the length, with the bow at z = 0.5. A boat of length 8 is
    // 2.72 wide, and its mast ends 10 above its origin.
    site.Within({pose.position, pose.rotation, kOne * length}, [&] {
        site.Draw(Reach::Middle, [&](MeshBuilder& m) {
            m.Paint(mast ? kChalk : paint, 0.3f);
            m.Loft({{AtY(Inset(deck, 0.05f), -0.03f)},
                    {AtY(deck, 0.08f), Brush{mast ? paint : kChalk}},
                    {AtY(deck, 0.105f), Brush{kWood.Shaded(1.25f)}}},
                   {.capStart = false});
            m.Paint(kChalk).TaperedBox({0, 0.105f, -0.04f}, {0.2f, 0.36f}, {0.17f, 0.24f}, 0.085f, {0, -0.03f});
            if (!mast) return;
            m.Cone({0, 0.1f, 0.1f}, {0, 1.25f, 0.1f}, 0.011f, 0.006f, 3);
            m.Paint(paint).Cone({0, 0.27f, 0.1f}, {0, 0.27f, -0.38f}, 0.025f, 0.014f, 4);
        });
        // A dark band just proud of the cabin: at its foot it is 0.196 wide where the tapering
        // cabin is about 0.189, so it is not hidden inside.
        site.close.Paint(kNight, 0.7f)
            .TaperedBox({0, 0.135f, -0.05f}, {0.196f, 0.326f}, {0.185f, 0.28f}, 0.035f, {0, -0.012f});
        // Its top is at 0.105, level with the deck, so the cabin and mast are not part of it.
        site.Solid({0, -0.1f, -0.05f}, {0.3f, 0.205f, 0.85f});
    });
}

}  // namespace Corvid::Content::City
