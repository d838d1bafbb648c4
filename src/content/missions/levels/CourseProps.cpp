/*
 * Makes the markers of a race course: rings to pass through, and lines of buoys that lead to them.
 * Gate poses are derived from the checkpoints, each turned along the leg that ends there, and the
 * buoys are laid out in those frames. Ring signs share one unlit material, while the buoys share a
 * lit one and a single bobbing animation.
 */
#include "content/missions/levels/CourseProps.h"

#include "content/kit/MeshBuilder.h"
#include "content/missions/Markers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace Palette;

constexpr float kSharpTurn = 25.0f;    ///< Degrees.
constexpr float kBuoySpacing = 22.0f;  ///< Metres.

void Show(Object& point, MeshBuilder& m) {
    // Two-sided, since a sign for a left turn is mirrored, which reverses its faces, and so that
    // it shows from behind.
    static const MaterialPtr material = MakeMaterial({.lit = false, .fog = false, .twoSided = true});
    point.Add<MeshRenderer>(m.Build(), material);
}

void Float(MeshBuilder& m, Color color) {
    m.Paint(color, 0.3f).Lathe(kZero, {{0.3f, -0.3f}, {0.55f, 0.1f}, {0.5f, 0.35f}, {0.36f, 0.6f}});
    m.Paint(kChalk, 0.3f).Lathe(kZero, {{0.36f, 0.6f}, {0.22f, 0.95f}});
    m.Paint(color, 0.3f).Lathe(kZero, {{0.22f, 0.95f}, {0.0f, 1.4f}});
}

void FlagBuoy(MeshBuilder& m, Color color, float side) {
    // Scaled by 2.2, the float's tip reaches 3.1, so the pole, which starts at 2.5, is rooted
    // inside it.
    m.Within({.scale = kOne * 2.2f}, [&] { Float(m, color); });
    m.Paint(kChalk).Cylinder(kUp * 2.5f, kUp * 6.5f, 0.08f, 5);
    m.Paint(color).ExtrudeZ({{0.0f, 6.5f}, {side * 2.4f, 5.7f}, {0.0f, 4.9f}}, -0.03f, 0.03f);
}

}  // namespace

std::vector<Pose> GatesOf(const City::Places::Course& course) {
    std::vector<Pose> gates;
    Vec3 last = course.start.position;
    // The exchange hands back the previous point while storing this one, so the first gate faces
    // away from the start.
    for (const Vec3 point : course.checkpoints) gates.push_back(At(point, YawOf(point - std::exchange(last, point))));
    return gates;
}

void AddCourseRing(Object& point, float radius, float turn) {
    AddRing(point, radius);
    if (std::abs(turn) < kSharpTurn) return;
    const Outline chevron{{0.1f, 0}, {-0.05f, 0.17f}, {-0.14f, 0.17f}, {0.01f, 0}, {-0.14f, -0.17f}, {-0.05f, -0.17f}};
    MeshBuilder m;
    // Drawn in units of the ring's radius with chevrons pointing right; a negative turn flips x,
    // so -40 degrees gives the same sign pointing left.
    m.Within({.scale = Vec3{Sign(turn), 1.0f, 1.0f} * radius}, [&] {
        m.Paint(kNight).Polygon(AtZ(RoundedRect({0.86f, 0.46f}, 0.06f, 2), 0.0f, {0.0f, 0.45f}));
        for (const float face : {-0.02f, 0.02f}) {
            for (const float x : {-0.2f, 0.02f, 0.24f}) m.Paint(kAccent).Polygon(AtZ(chevron, face, {x, 0.45f}));
        }
    });
    Show(point, m);
}

void AddFinishRing(Object& point, float radius) {
    constexpr int kSquares = 36;
    // The angle of one square in radians. Times the radius it is also the square's width, so using
    // it as the height of a row keeps the squares nearly square.
    constexpr float kBand = 2.0f * kPi / kSquares;
    MeshBuilder m;
    for (int row = 0; row < 2; ++row) {
        const auto corner = [&](int square, int out) {
            return Quat::AngleAxis(square * 360.0f / kSquares, kForward) * kUp * radius * (1.0f + (row + out) * kBand);
        };
        for (int i = 0; i < kSquares; ++i) {
            // The count has to be even, or two squares of one colour would meet where the ring
            // closes.
            m.Paint((i + row) % 2 ? kChalk : kRubber)
                .Quad(corner(i, 0), corner(i, 1), corner(i + 1, 1), corner(i + 1, 0));
        }
    }
    Show(point, m);
    AddRing(point, radius * 0.95f);
}

void BuildBuoys(Object& root, const City::Places::Course& course, float gateRadius) {
    root.name = "Buoys";
    const MaterialPtr material = MakeMaterial();
    Object& swell = root.AddChild("Swell");
    Vec3 last = course.start.position;
    for (const Pose& gate : GatesOf(course)) {
        const float leg = Distance(std::exchange(last, gate.position), gate.position);
        MeshBuilder m;
        for (const auto& [side, color] : {std::pair{-1.0f, kDanger}, {1.0f, kMoney}}) {
            const Vec3 abeam = kRight * (side * (gateRadius + 2.5f));
            m.Within(gate * At(abeam), [&] { FlagBuoy(m, color, side); });
            // Small floats go back from the gate towards the last one, keeping a full spacing
            // clear at both ends. A leg of 100 metres gets them at 22, 44 and 66; one of 44 or
            // less gets none.
            for (float back = kBuoySpacing; back < leg - kBuoySpacing; back += kBuoySpacing) {
                m.Within(gate * At(abeam - kForward * back), [&] { Float(m, color); });
            }
        }
        swell.AddChild("Leg").Add<MeshRenderer>(m.Build(), material);
    }
    // Every leg hangs under this one child, so a single clip moves all the buoys together.
    AnimClip bob = AnimClip().Move("Swell", {{0.0f, kZero}, {1.3f, kUp * -0.2f}, {2.6f, kZero}});
    root.Add<Animator>(MakeController({{.states = {{"Idle", bob.Loop()}}}}));
}

}  // namespace Corvid::Content
