/*
 * Builds a motorcycle as three meshes: the frame with its bodywork, the fork with the bars, and a
 * wheel. ModelBike derives both hubs from the handling, fills one MeshBuilder for each mesh
 * through the helpers, and takes the data out at the end. A brush set through With stays in force
 * until the next one, so the order of calls decides the colours. The grips and pegs are reckoned
 * from the seat plus a Seating offset, so they follow the rider's pose when either changes.
 */
#include "content/people/Seating.h"
#include "content/vehicles/model/CraftModels.h"
#include "content/vehicles/model/Wheel.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

constexpr Vec3 kHead{0.0f, 1.0f, 0.42f};  ///< The top of the steering head.

/// A rounded section across the bike, between two heights.
Ring Rib(float z, float halfWidth, float bottom, float top) {
    // The two heights become a centre and a half height: 0.66 and 0.82 give a section centred at y
    // 0.74 that reaches 0.08 up and down.
    return {AtZ(Squircle({halfWidth, 0.5f * (top - bottom)}, 8, 0.35f), z, {0.0f, 0.5f * (top + bottom)})};
}

/// A mudguard over a hub, between two angles forward of upright.
void Mudguard(MeshBuilder& m, Vec3 hub, float radius, float from, float to, float halfWidth) {
    constexpr int kSteps = 5;
    std::vector<Ring> rings;
    // Six rings at even angles, so -85 to 60 degrees goes in steps of 29. Each ring runs from the
    // left edge over the crest to the right edge, and the rings run forward; reversing just one of
    // these orders would reverse the winding.
    for (int i = 0; i <= kSteps; ++i) {
        const Vec3 out = Quat::Euler(Lerp(from, to, static_cast<float>(i) / kSteps), 0.0f, 0.0f) * kUp;
        const Vec3 edge = hub + out * radius, crest = edge + out * 0.05f, side = kRight * halfWidth;
        rings.push_back({{edge - side, crest - side * 0.6f, crest + side * 0.6f, edge + side}});
    }
    m.Loft(rings);
}

void Running(MeshBuilder& m, Vec3 rearHub) {
    const Vec3 peg = BikeModel::kSeat + Seating::kBikeAnkle + Vec3{0.0f, -0.09f, 0.06f};
    With(m, kTrim).ChamferedBox({0.0f, 0.38f, 0.0f}, {0.32f, 0.3f, 0.56f}, 0.06f);
    With(m, kSteel).Cylinder({-0.19f, 0.37f, -0.05f}, {0.19f, 0.37f, -0.05f}, 0.11f);
    m.Mirrored([&] {
        With(m, kSteel).Beam({0.12f, 0.38f, -0.25f}, rearHub.WithX(0.12f), {0.04f, 0.08f});
        With(m, kTrim).Beam(peg.WithX(0.1f), peg.WithX(0.32f), {0.04f, 0.03f});
        m.Tube({kHead - kUp * 0.08f, {0.12f, 0.68f, -0.1f}, {0.12f, 0.4f, -0.28f}}, {0.035f}, 4);
        // Five points take five radii here, so the pipe swells from 0.028 to 0.06 towards its end.
        // The frame tube above gives a single radius for its whole length.
        With(m, kChrome)
            .Tube({{0.1f, 0.55f, 0.28f},
                   {0.17f, 0.26f, 0.24f},
                   {0.2f, 0.26f, -0.35f},
                   {0.2f, 0.33f, -0.55f},
                   BikeModel::kExhaust},
                  {0.028f, 0.028f, 0.03f, 0.055f, 0.06f}, 6);
    });
}

void Fork(MeshBuilder& m, Vec3 frontHub, const Brush& legs) {
    const Vec3 grip = BikeModel::kSeat + Seating::kBikeGrip;
    m.Mirrored([&] {
        With(m, legs).Cylinder(kHead.WithX(0.1f), frontHub.WithX(0.1f), 0.028f, 5);
        With(m, kChrome).Tube({kHead, {0.14f, grip.y, grip.z + 0.03f}, grip}, {0.016f}, 4);
        With(m, kVoid).Cylinder(grip - kRight * 0.06f, grip + kRight * 0.07f, 0.024f, 5);
        With(m, kTrim).Beam(grip - kRight * 0.08f, grip + Vec3{0.0f, 0.14f, 0.08f}, {0.012f, 0.012f});
        m.Box(grip + Vec3{0.02f, 0.16f, 0.08f}, {0.11f, 0.06f, 0.02f});
    });
    // Stands outside the mirrored block because it spans the middle. It reaches 0.13 to each side,
    // just past the legs, whose outer faces lie at 0.1 + 0.028.
    With(m, kTrim).Box(kHead, {0.26f, 0.05f, 0.1f});
}

void SportBody(MeshBuilder& m) {
    With(m, kPaint).Loft({Rib(-0.1f, 0.1f, 0.66f, 0.82f), Rib(0.05f, 0.17f, 0.62f, 0.98f),
                          Rib(0.25f, 0.19f, 0.6f, 1.0f), Rib(0.4f, 0.13f, 0.62f, 0.93f)});
    m.Loft({Rib(-1.0f, 0.05f, 0.86f, 0.94f), Rib(-0.6f, 0.15f, 0.72f, 0.92f), Rib(-0.45f, 0.15f, 0.64f, 0.78f),
            Rib(-0.1f, 0.12f, 0.56f, 0.74f)});
    m.Loft({Rib(0.44f, 0.24f, 0.7f, 1.0f), Rib(0.66f, 0.21f, 0.74f, 1.02f), Rib(0.88f, 0.08f, 0.79f, 0.88f)});
    m.Mirrored([&] {
        With(m, kWhitePaint)
            .ExtrudeX({{0.55f, 0.8f}, {0.36f, 0.5f}, {0.34f, 0.22f}, {-0.08f, 0.22f}, {0.1f, 0.66f}}, 0.15f, 0.22f,
                      0.02f);
        With(m, kHeadLamp).Beam({0.05f, 0.86f, 0.87f}, {0.15f, 0.91f, 0.74f}, {0.04f, 0.05f});
    });
    // The screen's lower edge sinks into the nose, so no gap shows: at z 0.5 it starts at 0.98,
    // while the nose is about 1.005 high there.
    With(m, {.color = Color::Hex(0x2C4660), .gloss = 1.0f})
        .Loft({Rib(0.5f, 0.13f, 0.98f, 1.16f), Rib(0.74f, 0.1f, 0.92f, 0.99f)});
    With(m, kVoid).Loft(
        {Rib(-0.5f, 0.14f, 0.74f, 0.84f), Rib(-0.28f, 0.16f, 0.7f, 0.8f), Rib(-0.05f, 0.1f, 0.72f, 0.83f)});
    With(m, kTailLamp).Box({0.0f, 0.88f, -1.0f}, {0.12f, 0.05f, 0.04f});
}

void CruiserBody(MeshBuilder& m, Vec3 rearHub, float radius) {
    With(m, kPaint).Loft({Rib(-0.08f, 0.06f, 0.74f, 0.82f), Rib(0.08f, 0.16f, 0.72f, 0.93f),
                          Rib(0.27f, 0.19f, 0.74f, 0.98f), Rib(0.4f, 0.1f, 0.8f, 0.95f)},
                         {.shading = Shading::Smooth});
    // Sets no brush of its own, so the mudguard takes the paint of the loft above. A part with
    // another brush put between them would recolour it.
    Mudguard(m, rearHub, radius + 0.06f, -85.0f, 60.0f, 0.14f);
    With(m, kLeather)
        .Loft({Rib(-0.56f, 0.13f, 0.76f, 0.9f), Rib(-0.42f, 0.19f, 0.68f, 0.81f), Rib(-0.2f, 0.17f, 0.68f, 0.79f),
               Rib(-0.04f, 0.07f, 0.72f, 0.81f)});
    m.Mirrored([&] { m.ChamferedBox({0.22f, 0.62f, -0.78f}, {0.14f, 0.24f, 0.38f}, 0.04f); });
    // The two cylinders share a foot at z 0.06 and lean apart, to z -0.08 and 0.22 at the top.
    for (const float lean : {-0.14f, 0.16f})
        With(m, kChrome).Cylinder({0.0f, 0.48f, 0.06f}, {0.0f, 0.72f, 0.06f + lean}, 0.1f, 6, Shading::Flat);
    With(m, kTailLamp).Box({0.0f, 0.7f, -1.02f}, {0.12f, 0.07f, 0.08f});
}

}  // namespace

BikeModel ModelBike(BikeKind kind, const BikeHandling& handling) {
    const bool sport = kind == BikeKind::Sport;
    const float radius = handling.wheelRadius;
    // The hubs stand one radius up, so the tyres touch y 0, and half a wheelbase either side of
    // the origin: a wheelbase of 1.4 puts them at z 0.7 and -0.7.
    const Vec3 frontHub{0.0f, radius, 0.5f * handling.wheelbase}, rearHub = frontHub.WithZ(-frontHub.z);
    MeshBuilder frame, fork, wheel;
    Running(frame, rearHub);
    sport ? SportBody(frame) : CruiserBody(frame, rearHub, radius);
    // Comes after the last part of the frame, so that the shade takes in the running gear and the
    // body alike.
    frame.Darken(0.2f, 0.7f, 0.7f);

    Fork(fork, frontHub, sport ? Brush{.color = Palette::kOchre, .gloss = 0.8f} : kChrome);
    Mudguard(With(fork, kPaint), frontHub, radius + 0.02f, sport ? -35.0f : -80.0f, 45.0f, 0.085f);
    // The cruiser's lamp belongs to the fork's mesh, whereas the sport bike's lamps are part of
    // its frame.
    if (!sport) {
        With(fork, kChrome).Cone({0.0f, 0.93f, 0.5f}, {0.0f, 0.93f, 0.66f}, 0.05f, 0.11f);
        With(fork, kHeadLamp).Cone({0.0f, 0.93f, 0.66f}, {0.0f, 0.93f, 0.69f}, 0.1f, 0.06f);
    }
    const WheelStyle style{.width = 0.085f, .rim = 0.72f, .spokes = sport ? 3 : 9, .spokeShare = sport ? 0.18f : 0.35f};
    // Two wheel models stand side by side, shifted 0.0425 to the right and to the left, so their
    // origins are one width apart.
    wheel.Mirrored([&] { wheel.Append(WheelModel(radius, style), At(kRight * (0.5f * style.width))); });
    return {frame.Take(), fork.Take(), wheel.Take()};
}

}  // namespace Corvid::Content
