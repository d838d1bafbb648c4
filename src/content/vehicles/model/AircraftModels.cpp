/*
 * Models two helicopters, each as an airframe with separate main and tail rotors, so that the
 * rotors can turn on their own. A fuselage is a loft through cross-sections listed from nose to
 * tail, and a callback paints it by band, the gap between two neighbouring sections, and by side
 * of the section. The hub, seat and muzzle positions are filled in first, because the airframe's
 * mast, seats and guns are then drawn from those same fields.
 */
#include "content/vehicles/model/CraftModels.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

/// Its sides count from the right flank upwards: 0 and 4 are the upper flanks, 2 is the top and 7 the belly.
Ring Frame(float z, float halfWidth, float bottom, float top) {
    const float waist = Lerp(bottom, top, 0.42f), low = Lerp(bottom, top, 0.14f), high = Lerp(bottom, top, 0.84f);
    const Outline right{{0.45f * halfWidth, bottom},
                        {0.88f * halfWidth, low},
                        {halfWidth, waist},
                        {0.82f * halfWidth, high},
                        {0.4f * halfWidth, top}};
    // Starts at the right waist, goes up and over the mirrored left half, and ends with the two
    // lowest right points: 3 + 5 + 2 = 10 points. The paint callbacks depend on this order, so a
    // point added or moved here shifts their side numbers.
    Outline outline(right.begin() + 2, right.end());
    for (auto point = right.rbegin(); point != right.rend(); ++point) outline.push_back({-point->x, point->y});
    outline.insert(outline.end(), right.begin(), right.begin() + 2);
    return {AtZ(outline, z)};
}

MeshData Rotor(int blades, float length, float chord) {
    MeshBuilder m;
    With(m, kSteel).Cone(-kUp * (0.3f * chord), kUp * (0.35f * chord), 0.8f * chord, 0.45f * chord, 6, Shading::Flat);
    for (int blade = 0; blade < blades; ++blade) {
        // Turns what is drawn in this pass; five blades stand 72 degrees apart.
        const auto turned = m.Push(At(kZero, 360.0f * static_cast<float>(blade) / static_cast<float>(blades)));
        // The last 12% is left for the coloured tip: a 4.2 m blade changes colour at about 3.7 m.
        With(m, kTrim).Beam(kZero, kForward * (0.88f * length), {chord, 0.035f});
        With(m, {.color = Palette::kAccent}).Beam(kForward * (0.88f * length), kForward * length, {chord, 0.035f});
    }
    return m.Take();
}

MeshData TailRotor(int blades, float length) {
    MeshBuilder m;
    // Tips the rotor's axis from up to right, so that the disc stands upright beside the tail.
    m.Append(Rotor(blades, length, 0.14f), {kZero, Quat::Look(kForward, kRight)});
    return m.Take();
}

/// The fin and the stabiliser, at the end of a boom.
void Empennage(MeshBuilder& m, Vec3 end, float size) {
    // The outlines below are for size 1 and are scaled about `end`. No brush is set here, so the
    // caller's applies.
    const auto at = m.Push({end, {}, kOne * size});
    m.ExtrudeX({{0.55f, 0.0f}, {-0.15f, 1.05f}, {-0.5f, 1.05f}, {-0.2f, 0.0f}, {-0.35f, -0.6f}, {-0.1f, -0.6f}}, -0.04f,
               0.04f, 0.015f);
    m.ExtrudeY({{0.0f, 1.3f}, {0.85f, 1.05f}, {0.85f, 0.8f}, {-0.85f, 0.8f}, {-0.85f, 1.05f}}, -0.025f, 0.025f);
}

void Skids(MeshBuilder& m) {
    m.Mirrored([&] {
        // The centre line is 0.06 m up and the tube's radius 0.055 m, so the skids rest almost
        // exactly on the ground. The struts end at 0.6 m, above the belly, which hides their ends.
        With(m, kSteel).Tube({{1.0f, 0.06f, -1.2f}, {1.0f, 0.06f, 1.5f}, {1.0f, 0.14f, 1.8f}, {1.0f, 0.3f, 1.98f}},
                             {0.055f}, 5);
        for (const float z : {-0.6f, 1.0f})
            m.Tube({{1.0f, 0.06f, z}, {0.88f, 0.42f, z}, {0.45f, 0.6f, z}}, {0.045f}, 5);
    });
}

// Draws the right side only; the caller mirrors it.
void StubWing(MeshBuilder& m, Vec3 muzzle) {
    With(m, kDarkMatt).Beam({0.5f, 0.05f, 0.1f}, {2.3f, -0.08f, 0.0f}, {1.0f, 0.14f});
    With(m, kMatt).Cylinder({2.05f, -0.42f, -0.7f}, {2.05f, -0.42f, 0.75f}, 0.28f, 8, Shading::Flat);
    With(m, kTailLamp).Cone({2.05f, -0.42f, 0.75f}, {2.05f, -0.42f, 0.95f}, 0.22f, 0.08f);
    With(m, kTrim).ChamferedBox({muzzle.x, muzzle.y + 0.04f, 0.1f}, {0.3f, 0.4f, 1.0f}, 0.06f);
    // Begins inside the gun's box, which reaches forward to z = 0.6, and ends exactly at the
    // muzzle point that the model reports.
    With(m, kSteel).Cylinder(muzzle.WithZ(0.5f), muzzle, 0.08f, 6);
    With(m, kMatt).Cone({0.78f, 0.72f, 0.5f}, {0.72f, 0.72f, -1.5f}, 0.38f, 0.3f, 8, Shading::Flat);
    // Slightly longer than the engine casing and narrower, so its dark ends show at front and back
    // like an open intake and exhaust.
    With(m, kVoid).Cylinder({0.78f, 0.72f, 0.52f}, {0.72f, 0.72f, -1.75f}, 0.24f);
    With(m, kSteel).Beam({0.6f, -0.7f, 1.3f}, {1.0f, -1.3f, 1.1f}, {0.08f, 0.08f});
    With(m, kRubber).Cylinder({0.95f, -1.3f, 1.1f}, {1.15f, -1.3f, 1.1f}, 0.25f);
}

}  // namespace

AircraftModel ModelHelicopter() {
    AircraftModel model{.rotor = Rotor(4, 4.2f, 0.26f),
                        .tailRotor = TailRotor(2, 0.75f),
                        .rotorHub = {0.0f, 2.85f, 0.0f},
                        .tailHub = {0.16f, 1.9f, -5.05f},
                        .seat = {-0.36f, 0.78f, 0.65f}};
    // The cabin has a builder of its own because its lining is made from the cabin shell alone,
    // before the other parts join.
    MeshBuilder cabin, m;
    const auto glaze = [](int band, int side, Brush& brush) {
        const bool upper = side <= 4, flank = side == 0 || side == 4;
        // Bands 1 and 2 form the windscreen, from z = 2.25 back to 1.2. Bands 4 and 6 are the side
        // windows, and the narrow bands 3 and 5 stay painted as pillars between them.
        if (((band == 1 || band == 2) && upper) || ((band == 4 || band == 6) && flank)) brush = kGlass;
        // The strips just below the waist on either flank, which make a white stripe.
        if (side == 5 || side == 9) brush = kWhitePaint;
    };
    With(cabin, kPaint)
        .Loft({Frame(2.55f, 0.25f, 0.85f, 1.2f), Frame(2.25f, 0.6f, 0.62f, 1.45f), Frame(1.75f, 0.82f, 0.52f, 1.92f),
               Frame(1.2f, 0.9f, 0.5f, 2.15f), Frame(1.1f, 0.9f, 0.5f, 2.17f), Frame(0.25f, 0.92f, 0.5f, 2.2f),
               Frame(0.13f, 0.92f, 0.5f, 2.2f), Frame(-0.55f, 0.88f, 0.52f, 2.18f), Frame(-1.3f, 0.66f, 0.8f, 2.12f),
               Frame(-2.0f, 0.28f, 1.45f, 2.02f), Frame(-5.1f, 0.1f, 1.78f, 2.0f)},
              {.paint = glaze});
    m.Append(cabin.Data());
    m.Append(Lining(cabin.Data()));
    With(m, kWhitePaint)
        .Loft({Frame(0.8f, 0.25f, 2.1f, 2.25f), Frame(0.3f, 0.45f, 2.05f, 2.55f), Frame(-1.0f, 0.42f, 2.0f, 2.52f),
               Frame(-1.7f, 0.18f, 1.95f, 2.25f)});
    Empennage(m, {0.0f, 1.9f, -5.0f}, 1.0f);
    // The foot of the mast is sunk in the roof fairing, which tops out at about 2.55 m.
    With(m, kSteel).Cylinder({0.0f, 2.5f, 0.0f}, model.rotorHub, 0.08f, 6);
    With(m, kTrim).Cylinder({0.0f, 2.3f, -1.4f}, {0.0f, 2.38f, -1.95f}, 0.13f, 6);
    m.Box({0.0f, 0.72f, 0.6f}, {1.4f, 0.1f, 2.2f});
    m.TaperedBox({0.0f, 0.77f, 1.6f}, {0.5f, 0.3f}, {1.0f, 0.2f}, 0.6f, {0.0f, -0.1f});
    With(m, kHeadLamp).Box({0.0f, 1.0f, 2.55f}, {0.2f, 0.12f, 0.04f});
    // Sits on the tip of the fin, which reaches 1.9 + 1.05 = 2.95 m.
    With(m, kTailLamp).Box({0.0f, 2.98f, -5.33f}, {0.08f, 0.08f, 0.16f});
    // The model reports the left seat; mirroring adds the right one.
    m.Mirrored([&] { Seat(With(m, kLeather), model.seat); });
    Skids(m);
    m.Darken(0.4f, 1.3f, 0.75f);
    model.airframe = m.Take();
    return model;
}

AircraftModel ModelGunship() {
    AircraftModel model{.rotor = Rotor(5, 5.6f, 0.4f),
                        .tailRotor = TailRotor(4, 1.05f),
                        .rotorHub = {0.0f, 1.75f, 0.0f},
                        .tailHub = {0.2f, 1.2f, -6.9f},
                        .muzzle = {1.3f, -0.35f, 1.5f}};
    MeshBuilder m;
    const auto glaze = [](int band, int side, Brush& brush) {
        // Two canopies, one behind and above the other, with the 0.12 m band 3 as the frame
        // between them.
        if ((band == 2 || band == 4) && side <= 4) brush = {.color = Color::Hex(0xE08A2E), .gloss = 1.0f};
        if (side >= 6 && side <= 8) brush = kDarkMatt;
    };
    // Heights run below and above zero because the origin is in the middle of the fuselage, not on
    // the ground.
    With(m, kMatt).Loft(
        {Frame(4.3f, 0.16f, -0.55f, -0.25f), Frame(3.8f, 0.48f, -0.78f, 0.0f), Frame(3.3f, 0.6f, -0.85f, 0.12f),
         Frame(2.4f, 0.7f, -0.9f, 0.72f), Frame(2.28f, 0.7f, -0.9f, 0.74f), Frame(1.2f, 0.76f, -0.9f, 1.12f),
         Frame(0.6f, 0.8f, -0.9f, 1.25f), Frame(-1.3f, 0.74f, -0.82f, 1.15f), Frame(-2.6f, 0.36f, -0.2f, 0.62f),
         Frame(-6.7f, 0.14f, 0.15f, 0.52f)},
        {.paint = glaze});
    Empennage(With(m, kDarkMatt), {0.0f, 0.35f, -6.55f}, 1.45f);
    m.Mirrored([&] { StubWing(m, model.muzzle); });
    With(m, kSteel).Cylinder({0.0f, 1.2f, 0.0f}, model.rotorHub, 0.14f, 6);
    // Centred just under the belly, so that the upper part is buried and the rest hangs out as a
    // mount for the gun below.
    With(m, kTrim).Sphere({0.0f, -0.88f, 3.3f}, kOne * 0.3f, 6, 4);
    m.Cylinder({0.0f, -0.98f, 3.3f}, {0.0f, -1.02f, 4.5f}, 0.06f, 5);
    model.airframe = m.Take();
    return model;
}

}  // namespace Corvid::Content
