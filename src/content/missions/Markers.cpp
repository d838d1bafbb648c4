/*
 * Builds the glowing shapes that guide the player. Apart from the route line, each is drawn into a
 * MeshBuilder with its colours in the vertices, then handed to Show, which puts the mesh on a
 * child called Shape and loops an animation on it. Beacon, parking frame and boundary share Fence,
 * which stacks fading Bands. The materials are unlit, so shading has to be painted into the
 * vertices or the texture.
 */
#include "content/missions/Markers.h"

#include "content/kit/MeshBuilder.h"
#include "missions/route/CarLine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

constexpr float kLift = 0.06f;  ///< Metres off the ground.
constexpr int kSides = 28;
constexpr float kRouteWidth = 1.6f;
constexpr float kRouteBerth = 3.5f;
constexpr float kChevronPitch = 4.0f;

const MaterialPtr& Solid() {
    static const MaterialPtr material = MakeMaterial({.lit = false, .fog = false});
    return material;
}

const MaterialPtr& Sheer() {
    static const MaterialPtr material =
        MakeMaterial({.blend = Blend::Alpha, .lit = false, .fog = false, .twoSided = true});
    return material;
}

Color Pale(Color color) {
    return Lerp(color, kWhite, 0.55f);
}

/// A band between two rows of points, which fades from one colour to the other.
void Band(MeshBuilder& m, const std::vector<Vec3>& from, const std::vector<Vec3>& to, Color near, Color far) {
    // Both rows need the same number of points, which Inset keeps, and the last point joins back
    // to the first. Corners are told apart by exact position, so a point of `from` must not
    // coincide with the one across from it.
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        const std::size_t mark = m.Mark();
        m.Quad(from[i], to[i], to[next], from[next]);
        for (Vertex& vertex : m.Since(mark)) {
            vertex.color = vertex.position == from[i] || vertex.position == from[next] ? near : far;
        }
    }
}

/// A bright line along `plan`, with light that spills inwards and rises from it.
void Fence(MeshBuilder& m, const Outline& plan, float line, float spill, float height, Color color) {
    // The wall fades in two steps, quickly near the ground and slowly above. For a beacon of
    // radius 1.9 and height 3.2, the bright line is 0.133 wide, the spill ends 1.14 inside the
    // edge, and the wall falls from 0.7 to 0.28 opacity by 0.96 up, then to nothing at the top.
    const Color gone = color.WithAlpha(0.0f);
    const Outline inner = Inset(plan, line);
    Band(m, AtY(inner, kLift), AtY(Inset(plan, spill), kLift), color.WithAlpha(0.5f), gone);
    Band(m, AtY(plan, kLift), AtY(inner, kLift), Pale(color), Pale(color));
    Band(m, AtY(plan, kLift), AtY(plan, height * 0.3f), color.WithAlpha(0.7f), color.WithAlpha(0.28f));
    Band(m, AtY(plan, height * 0.3f), AtY(plan, height), color.WithAlpha(0.28f), gone);
}

/// Shows `m` on a child "Shape" of a new child of `parent`, which `motion` moves for ever.
Object& Show(Object& parent, std::string name, MeshBuilder& m, const MaterialPtr& material, AnimClip motion) {
    const Wiring wiring;
    Object& marker = parent.AddChild(std::move(name));
    // The clips move this child by its name, which leaves the marker's own transform to the
    // caller: AddPointer can set a height that the bobbing does not overwrite.
    marker.AddChild("Shape").Add<MeshRenderer>(m.Build(), material);
    marker.Add<Animator>(MakeController({{.states = {{"Idle", motion.Loop()}}}}));
    return marker;
}

AnimClip Breathing() {
    return AnimClip().Scale("Shape", {{0.0f, kOne}, {0.9f, Vec3{1.0f, 1.3f, 1.0f}}, {1.8f, kOne}});
}

/// A chevron on a sheer band between two bright rails, in a colour that no road marking has.
TexturePtr RouteTexture() {
    constexpr Color kBand = Color::Hex(0x27C4F5);
    const auto paint = [&](Vec2 uv) {
        const float out = std::abs(2.0f * uv.x - 1.0f);
        const float rail = InverseLerp(0.76f, 0.82f, out);
        // The stroke is centred on v = 0.65 - 0.35 * out, so it peaks in the middle and trails
        // towards the edges. It ends by out = 0.62, short of the rails, and stays between about v
        // = 0.32 and 0.76, so repeated tiles join without cutting it.
        const float chevron =
            InverseLerp(0.11f, 0.09f, std::abs(uv.y + 0.35f * out - 0.65f)) * InverseLerp(0.62f, 0.56f, out);
        const float alpha = Lerp(0.55f, 0.95f, std::max(rail, chevron)) * InverseLerp(1.0f, 0.93f, out);
        return Lerp(Lerp(kBand, Pale(kBand), rail), kWhite, chevron).WithAlpha(alpha);
    };
    return Texture::Make(Bitmap::Painted(64, 128, paint), {.repeat = true});
}

}  // namespace

Object& AddBeacon(Object& parent, float radius, float height, Color color) {
    MeshBuilder m;
    Fence(m, Ellipse({radius, radius}, kSides), 0.07f * radius, 0.6f * radius, height, color);
    return Show(parent, "Beacon", m, Sheer(), Breathing());
}

Object& AddRing(Object& parent, float radius, Color color) {
    constexpr int kSegments = 12;
    constexpr float kSegment = 360.0f / kSegments;
    MeshBuilder m;
    for (int i = 0; i < kSegments; ++i) {
        std::vector<Vec3> arc;
        for (const float share : {0.0f, 0.5f, 1.0f}) {
            arc.push_back(Quat::AngleAxis((static_cast<float>(i) + share) * kSegment, kForward) * kUp * radius);
        }
        m.Paint(i % 2 ? color : Pale(color)).Tube(arc, {radius * (i % 2 ? 0.06f : 0.075f)});
    }
    for (Vertex& vertex : m.Since(0)) {
        vertex.color = vertex.color.ToColor().Shaded(Lerp(0.72f, 1.0f, std::abs(vertex.normal.z)));
    }
    // Pale and plain segments alternate, so the pattern repeats every two: after 60 degrees the
    // ring matches its start, and the loop restarts without a visible jump.
    const Vec3 turn{0.0f, 0.0f, 2.0f * kSegment};
    return Show(parent, "Ring", m, Solid(), AnimClip().Turn("Shape", {{0.0f, kZero}, {1.5f, turn, Ease::Linear}}));
}

Object& AddPointer(Object& parent, float height, float size, Color color) {
    static const MaterialPtr throughWalls = MakeMaterial({.lit = false, .fog = false, .onTop = true});
    MeshBuilder m;
    m.Within({.scale = kOne * size}, [&] {
        m.Lathe(kZero, {{0.0f, 0.0f}, {0.5f, 0.55f}, {0.2f, 0.55f}, {0.2f, 1.0f}, {0.0f, 1.0f}}, 4, Shading::Flat);
    });
    for (Vertex& vertex : m.Since(0)) vertex.color = color.Shaded(0.88f + 0.22f * vertex.normal.x);
    // Bobs upwards only, so the tip is at `height` at the lowest point of its swing.
    const AnimClip bob = AnimClip()
                             .Move("Shape", {{0.0f, kZero}, {0.6f, kUp * (0.3f * size)}, {1.2f, kZero}})
                             .Turn("Shape", {{0.0f, kZero}, {0.6f, kUp * 90.0f}, {1.2f, kZero}});
    Object& pointer = Show(parent, "Pointer", m, throughWalls, bob);
    pointer.SetLocalPosition(kUp * height);
    return pointer;
}

Object& AddParkingFrame(Object& parent, Vec2 size, Color color) {
    MeshBuilder m;
    Fence(m, RoundedRect(size, 0.1f), 0.16f, 0.9f, 1.3f, color);
    const float w = 0.24f * size.x;
    // AtY turns y into z, so the tip at (0, w) points along +z. In a bay of 3 by 6, w is 0.72 and
    // the three chevrons sit at z = -1.32, 0 and 1.32.
    const Outline chevron{{0.0f, w}, {w, 0.0f}, {w, -0.5f * w}, {0.0f, 0.5f * w}, {-w, -0.5f * w}, {-w, 0.0f}};
    for (const float along : {-0.22f, 0.0f, 0.22f}) {
        m.Paint(Pale(color).WithAlpha(0.75f)).Polygon(AtY(chevron, kLift, {0.0f, along * size.y}), kUp);
    }
    return Show(parent, "Parking frame", m, Sheer(), Breathing());
}

Object& AddBoundary(Object& parent, Vec2 size) {
    MeshBuilder m;
    Fence(m, RoundedRect(size, 1.0f), 0.25f, 1.2f, 2.0f, Palette::kDanger);
    return Show(parent, "Boundary", m, Sheer(), Breathing());
}

CarLine& AddRouteLine() {
    const Material paint{
        .texture = RouteTexture(), .blend = Blend::Alpha, .lit = false, .twoSided = true, .decal = true};
    Object& line = Object::Create("Route line", At(kUp * kLift));
    // The renderer starts with no mesh. The start point below is an object of its own rather than
    // a child, so moving one does not move the other.
    line.Add<MeshRenderer>(nullptr, MakeMaterial(paint));
    Object& start = Object::Create("Route start");
    start.Add<NavAgent>().SetEnabled(false);
    CarLine& route = line.Add<CarLine>();
    route.point = start.Add<CarNavMesh>();
    route.width = kRouteWidth;
    route.berth = kRouteBerth;
    route.repeat = kChevronPitch;
    return route;
}

}  // namespace Corvid::Content
