/*
 * Adds the parts that tell one kind of car from another. Extras picks a dressing method by kind,
 * and these combine shared fittings, such as the bull bar, light bar and wing, with stripes, stars
 * and boxes of their own. Parts modelled at positive x only go into half_, parts that cross the
 * middle or stand on one side go into whole_, and badges on a door go into that doorway's trim.
 * Positions are measured from the nose, the tail, the belt and the roof, so the body's measures
 * and the doorways must be settled before Extras runs.
 */
#include "content/vehicles/Vehicles.h"
#include "content/vehicles/model/Coachwork.h"

namespace Corvid::Content {

using namespace Finish;

namespace {

constexpr Brush kGold{.color = Color::Hex(0xE9C46A), .gloss = 0.7f};
constexpr Brush kHazard{.color = Palette::kAccent, .gloss = 0.3f};

/// A five-pointed star on a side wall.
void Star(MeshBuilder& m, Vec3 centre, float radius) {
    // Ten points are laid on a circle and each second one is drawn in to 0.42 of the radius, which
    // leaves five tips: a radius of 0.15 has its notches at 0.063.
    Outline star = Ellipse({radius, radius}, 10, 0.5f);
    for (std::size_t i = 1; i < star.size(); i += 2) star[i] = star[i] * 0.42f;
    // An outline for AtX holds z first and height second, hence the swapped centre.
    m.Polygon(AtX(star, centre.x, {centre.z, centre.y}), kRight);
}

}  // namespace

void Coachwork::Extras() {
    // There is no default case, so a new kind needs a case here or it gets no extras.
    switch (shape_.kind) {
        case CarKind::Hatchback: return SidePatch(kTrim, 0.75f, -0.75f, 0.5f, 0.56f);
        case CarKind::Saloon: return SidePatch(kChrome, 0.9f, -0.9f, 0.5f, 0.53f);
        case CarKind::Sports: return DressSports();
        case CarKind::OffRoader: return DressOffRoader();
        case CarKind::Pickup: return LoadBed();
        case CarKind::Van: return DressVan();
        case CarKind::Taxi: return DressTaxi();
        case CarKind::CargoVan: return DressCargoVan();
        case CarKind::Truck: return DressTruck();
        case CarKind::Police: return DressPolice();
        case CarKind::SwatVan: return DressSwatVan();
        case CarKind::ArmyJeep: return DressArmyJeep();
        case CarKind::Arena: return DressArena();
        case CarKind::Gang: return DressGang();
    }
}

void Coachwork::Wing(float height) {
    // Height is counted from the belt at this z, so the same value gives a wing that sits higher
    // on a car with a higher tail.
    const float z = tail_ + 0.22f, foot = Belt(z), span = HalfWidth(z) - 0.05f;
    Block(With(half_, kTrim), {0.5f, foot, z + 0.05f}, {0.04f, 0.2f}, {0.04f, 0.12f}, height, {0.0f, -0.07f});
    // The ends of the blade are inside the end plates.
    const Outline blade{{0.16f, -0.01f}, {0.08f, 0.03f}, {-0.2f, 0.05f}};
    whole_.Within(At({0.0f, foot + height, z}), [&] {
        With(whole_, kTrim).Loft({{AtX(blade, -span)}, {AtX(blade, span)}}, {.capStart = false, .capEnd = false});
    });
    // The plate is 0.02 thick and centred on span, so the blade's open ends stop in the middle of
    // it. Moving one without the other would show the missing caps.
    With(half_, kPaint).Box({span, foot + height + 0.02f, z - 0.03f}, {0.02f, 0.12f, 0.36f});
}

void Coachwork::BullBar() {
    // The bar is left out altogether on the far model, so callers need no check of their own.
    if (!near_) return;
    const float z = nose_ + 0.14f, foot = Underside(nose_) + 0.05f, top = Belt(nose_) + 0.02f;
    Block(With(half_, kTrim), {0.34f, foot, z - 0.03f}, {0.06f, top - foot, 0.12f});
    // The bars end inside the uprights.
    const Outline bar = RoundedRect({0.05f, 0.05f}, 0.0f);
    // The uprights reach from 0.31 to 0.37, and the bars stop at 0.34, halfway through them. One
    // bar sits just below the top, the other midway up.
    for (const float y : {top - 0.05f, 0.5f * (foot + top)}) {
        With(whole_, kTrim)
            .Loft({{AtX(bar, -0.34f, {z, y})}, {AtX(bar, 0.34f, {z, y})}}, {.capStart = false, .capEnd = false});
    }
}

void Coachwork::SpareWheel() {
    // The quarter turn sets the wheel flat against the tail. Its centre is 0.15 off the middle, so
    // it belongs in whole_; in half_ it would not be a single wheel.
    whole_.Append(WheelModel(0.85f * car_.wheelRadius, shape_.wheel, !near_),
                  At({0.15f, Belt(tail_) - 0.08f, tail_ - 0.13f}, 90.0f));
}

void Coachwork::LightBar() {
    const Vec3 foot{0.0f, shape_.cabin.height, shape_.cabin.roofFront - 0.45f};
    // The lenses cover the top of the base.
    const Outline base = RoundedRect({1.16f, 0.22f}, 0.0f);
    // The base starts 0.01 below the roof's top, so its open underside is hidden.
    With(whole_, kTrim)
        .Loft({{AtY(base, foot.y - 0.01f, {foot.x, foot.z})}, {AtY(base, foot.y + 0.04f, {foot.x, foot.z})}},
              {.capStart = false, .capEnd = false});
    const auto lens = [&](const Brush& brush, float x, float width) {
        Block(With(whole_, brush), foot + Vec3{x, 0.04f, 0.0f}, {width, 0.24f}, {width - 0.04f, 0.15f}, 0.1f);
    };
    // The three lenses touch without overlapping: -0.58 to -0.12, -0.12 to 0.12, and 0.12 to 0.58.
    // Together they are 1.16 wide, the same as the base, whose open top they must cover.
    lens(kBlueLamp, -0.35f, 0.46f);
    lens(kWhitePaint, 0.0f, 0.24f);
    lens(kTailLamp, 0.35f, 0.46f);
}

void Coachwork::LoadBed() {
    // The floor of the bed lies 0.26 below the belt at the deck. The box below is centred 0.02
    // under that and is 0.04 thick, so its upper face is at floor, where the crate stands.
    const float deck = shape_.cabin.deck, top = Belt(deck), side = 0.5f * car_.size.x, floor = top - 0.26f;
    Bulkhead(deck, kDarkPaint, -kForward);
    With(whole_, kLining)
        .Box({0.0f, floor - 0.02f, 0.5f * (deck + tail_)}, {2.0f * side - 0.16f, 0.04f, deck - tail_ - 0.02f});
    With(whole_, kPaint).Box({0.0f, top - 0.1f, tail_ + 0.05f}, {2.0f * side - 0.24f, 0.31f, 0.08f});
    With(half_, kTrim).Beam({side - 0.1f, top, deck}, {side - 0.13f, top, tail_ + 0.04f}, {0.13f, 0.04f});
    // The tube ends on the centre line at x = 0, so one half describes the whole hoop.
    With(half_, kChrome)
        .Tube({{side - 0.12f, top, deck - 0.6f},
               {side - 0.28f, top + 0.56f, deck - 0.1f},
               {0.0f, top + 0.56f, deck - 0.1f}},
              {0.035f}, 4);
    Block(whole_.Paint(Palette::kWood), {-0.3f, floor, deck - 0.55f}, {0.6f, 0.4f, 0.6f});
    SidePatch(kWhitePaint, nose_ - 0.5f, tail_ + 0.2f, 0.95f, 1.0f);
}

void Coachwork::DressSports() {
    Wing(0.2f);
    TopStripe(kWhitePaint, 0.04f, 0.2f);
    // The panel is held 6 mm off the widest part of the body, so that the two do not share a plane
    // and flicker.
    const float side = 0.5f * car_.size.x + 0.006f;
    Face(With(half_, kVoid), {{side, 0.32f, -0.72f}, {side, 0.5f, -0.48f}, {side, 0.7f, -0.48f}, {side, 0.7f, -0.85f}},
         kRight);
    // Finds a spot on the body between points 3 and 4 of the section at z, with share running from
    // 0 to 1. The lamp thereby follows the curve of the wing, 12 mm above it.
    const auto onWing = [&](float z, float share) {
        return Lerp(SectionAt(z)[3], SectionAt(z)[4], share) + kUp * 0.012f;
    };
    Face(With(half_, kHeadLamp), {onWing(2.07f, 0.05f), onWing(2.07f, 1.0f), onWing(1.92f, 0.8f), onWing(1.78f, 0.1f)},
         kUp);
}

void Coachwork::DressOffRoader() {
    const CarShape::Cabin& cabin = shape_.cabin;
    // The rails run 0.08 above the roof, and their ends drop by 0.1 to 0.02 below cabin.height, so
    // they finish inside the roof.
    const float rail = RoofEdge(0.0f).x - 0.14f, top = cabin.height + 0.08f;
    BullBar();
    SpareWheel();
    With(half_, kTrim)
        .Tube({{rail, top - 0.1f, cabin.roofFront - 0.25f},
               {rail, top, cabin.roofFront - 0.4f},
               {rail, top, cabin.roofRear + 0.35f},
               {rail, top - 0.1f, cabin.roofRear + 0.2f}},
              {0.028f}, 4);
    // The bars end inside the rails.
    const Outline bar = RoundedRect({0.07f, 0.03f}, 0.0f);
    for (const float z : {-0.35f, -1.15f}) {
        With(whole_, kTrim)
            .Loft({{AtX(bar, -rail, {z, top})}, {AtX(bar, rail, {z, top})}}, {.capStart = false, .capEnd = false});
    }
}

void Coachwork::DressVan() {
    SidePatch(kWhitePaint, nose_ - 0.8f, tail_ + 0.15f, 0.9f, 1.06f);
    // The rear wall slopes, so a point on it is found by going from the window's foot to the roof
    // edge by share; x is then replaced, and the point is moved 8 mm outwards.
    const auto onBack = [&](float x, float share) {
        return Lerp(WindowFoot(shape_.cabin.deck), RoofEdge(tail_), share).WithX(x) - kForward * 0.008f;
    };
    constexpr Brush kDarkWindow{.color = Color::Hex(0x2C4660), .gloss = 1.0f};
    Face(With(half_, kDarkWindow),
         {onBack(0.07f, 0.25f), onBack(0.07f, 0.85f), onBack(0.64f, 0.85f), onBack(0.72f, 0.25f)}, -kForward);
    EndPatch(kTrim, tail_, {0.0f, 0.72f}, {0.008f, Belt(tail_)});
    // The foot is taken at z = -0.3 for both ends, which keeps the lower edge level all the way
    // back to -2.0.
    const auto onSide = [&](float z, float share) {
        return Lerp(WindowFoot(-0.3f), RoofEdge(z), share).WithZ(z) + kRight * 0.008f;
    };
    Face(With(half_, kDarkPaint),
         {onSide(-0.25f, 0.15f), onSide(-0.25f, 0.85f), onSide(-2.0f, 0.85f), onSide(-2.0f, 0.15f)}, kRight);
}

void Coachwork::DressTaxi() {
    constexpr float kCheck = 0.105f;
    // Odd squares sit one row higher, which makes two rows of a chequerboard from 0.56 to 0.77.
    // The seventeen squares run from 0.88 back to -0.905.
    for (int i = 0; i < 17; ++i) {
        const float front = 0.88f - kCheck * static_cast<float>(i), foot = 0.56f + kCheck * static_cast<float>(i % 2);
        SidePatch(kVoid, front, front - kCheck, foot, foot + kCheck);
    }
    const Vec3 sign{0.0f, shape_.cabin.height, -0.25f};
    Block(With(whole_, kTrim), sign - kUp * 0.03f, {0.66f, 0.06f, 0.24f});
    Block(With(whole_, kHeadLamp), sign + kUp * 0.03f, {0.6f, 0.2f}, {0.48f, 0.1f}, 0.16f);
    // Only the faces of the sign's plate stand out of the lamp.
    for (const float z : {0.09f, -0.09f}) {
        const Outline plate = RoundedRect({0.34f, 0.05f}, 0.0f);
        Face(With(whole_, kVoid), AtZ(plate, sign.z + z, {sign.x, sign.y + 0.1f}), kForward * z);
    }
}

void Coachwork::DressCargoVan() {
    // The box body begins 0.04 behind the cab's tail and ends 0.08 short of the car's full length.
    // The car's own height sets its top, so the cabin must be lower than that.
    const float front = tail_ - 0.04f, rear = -0.5f * car_.size.z + 0.08f, floor = 0.92f, top = car_.size.y;
    const float side = 0.5f * car_.size.x + 0.03f;
    With(whole_, kWhitePaint)
        .ChamferedBox({0.0f, 0.5f * (floor + top), 0.5f * (front + rear)}, {2.0f * side, top - floor, front - rear},
                      0.05f);
    // The height of this piece is taken from the difference between the two roofs, so it follows a
    // change to either.
    With(whole_, kPaint)
        .TaperedBox({0.0f, shape_.cabin.height - 0.02f, 0.22f}, {1.55f, 0.7f}, {1.7f, 0.08f},
                    top - shape_.cabin.height - 0.04f, {0.0f, -0.32f});
    const Outline sweep{
        {front - 0.08f, 1.05f}, {front - 0.08f, 1.3f}, {-1.3f, 1.3f}, {rear + 0.08f, 2.1f}, {rear + 0.08f, 1.05f}};
    With(half_, kPaint).Polygon(AtX(sweep, side + 0.006f), kRight);
    EndPatch(kSteel, rear, {0.0f, floor + 0.1f}, {side - 0.14f, top - 0.14f});
    // With a top of 2.5 the ribs come at 1.22, 1.46, 1.7, 1.94 and 2.18; the limit keeps them off
    // the upper edge of the doors.
    for (float y = floor + 0.3f; y < top - 0.2f; y += 0.24f)
        EndPatch(kTrim, rear, {0.0f, y}, {side - 0.14f, y + 0.015f}, 0.012f);
}

void Coachwork::DressTruck() {
    const float side = 0.5f * car_.size.x, roof = shape_.cabin.height;
    Block(With(whole_, kPaint), {0.0f, roof - 0.02f, 0.05f}, {1.85f, 1.25f}, {1.7f, 0.4f}, 0.58f, {0.0f, -0.42f});
    With(whole_, kChrome).Box({0.0f, roof - 0.08f, shape_.cabin.roofFront + 0.1f}, {2.0f, 0.04f, 0.26f});
    for (const float x : {0.0f, 0.35f, 0.7f})
        Block(With(half_, kAmberLamp), {x, roof - 0.02f, 0.78f}, {0.08f, 0.06f, 0.1f});
    With(half_, kChrome)
        .Tube({{side - 0.14f, 0.9f, tail_ - 0.14f},
               {side - 0.14f, 2.85f, tail_ - 0.14f},
               {side - 0.14f, 3.05f, tail_ - 0.28f}},
              {0.1f, 0.07f}, 6);
    // No brush is set here: the step takes the chrome left on half_ by the pipe above, so it must
    // stay after it.
    half_.Box({side + 0.03f, shape_.sill + 0.04f, 0.65f}, {0.2f, 0.05f, 0.9f});
    SidePatch(kWhitePaint, nose_ - 0.5f, tail_, 1.24f, 1.36f);
    // The plate is centred over the rear axle and stops 0.04 short of kHitchHeight.
    With(whole_, kSteel)
        .Cylinder({0.0f, 0.85f, -0.5f * car_.wheelbase}, {0.0f, kHitchHeight - 0.04f, -0.5f * car_.wheelbase}, 0.42f, 8,
                  Shading::Flat);
}

void Coachwork::DressPolice() {
    LightBar();
    BullBar();
    SidePatch({.color = Color::Hex(0x2F6BFF), .gloss = 0.4f}, cowl_, doorways_.back().rear, 0.38f, 0.46f);
    // The star goes into the door's own trim and not into half_, so that it stays with the door.
    Star(With(doorways_[0].trim, kGold), {HalfWidth(0.0f) + 0.008f, 0.63f, 0.42f}, 0.15f);
}

void Coachwork::DressSwatVan() {
    LightBar();
    BullBar();
    SidePatch(kWhitePaint, nose_ - 0.5f, tail_ + 0.15f, 1.02f, 1.12f);
    const Vec3 foot = WindowFoot(-1.6f), top = RoofEdge(-1.6f);
    // The wall leans inwards, so the frame takes its up direction from foot to top. Its right then
    // points straight out of the wall, and the star lies parallel to it, 0.01 away.
    half_.Within({Lerp(foot, top, 0.5f), Quat::Look(kForward, top - foot)},
                 [&] { Star(With(half_, kGold), kRight * 0.01f, 0.28f); });
    With(half_, kTrim).Box({foot.x + 0.1f, shape_.sill, 0.0f}, {0.2f, 0.05f, 2.0f});
    // This box still uses the trim brush set for the step above.
    half_.Box({0.36f, 1.8f, tail_ + 0.08f}, {0.42f, 0.24f, 0.06f});
    const Outline hatch = Ellipse({0.45f, 0.45f}, 8);
    With(whole_, kDarkPaint)
        .Loft({{AtY(hatch, shape_.cabin.height, {0.0f, -1.3f})},
               {AtY(hatch, shape_.cabin.height + 0.14f, {0.0f, -1.3f})}},
              {.capStart = false});
    EndPatch(kTrim, tail_, {0.0f, 0.85f}, {0.01f, Belt(tail_)});
}

void Coachwork::DressArmyJeep() {
    LightBar();
    BullBar();
    SpareWheel();
    Star(With(doorways_[0].trim, kWhitePaint), {HalfWidth(0.0f) + 0.008f, 0.82f, 0.45f}, 0.22f);
    Block(With(whole_, kDarkMatt), {0.0f, Belt(1.5f) + 0.02f, 1.5f}, {0.8f, 0.06f, 0.6f});
    // The cone and the tube after it each stand on one side only, so they go into whole_. The tube
    // also reuses the cone's brush.
    With(whole_, kTrim).Cone({-0.85f, 1.2f, tail_ + 0.12f}, {-0.85f, 2.6f, tail_ - 0.1f}, 0.02f, 0.008f, 3);
    whole_.Tube({{0.98f, 1.15f, 1.02f}, {0.95f, 1.8f, 0.86f}, {0.95f, 1.85f, 1.0f}}, {0.05f}, 4);
}

void Coachwork::DressArena() {
    Wing(0.36f);
    TopStripe(kVoid, 0.0f, 0.26f);
    const float foot = Underside(nose_);
    whole_.Within(At({0.0f, foot, nose_}), [&] {
        With(whole_, kHazard).ExtrudeX({{0.05f, 0.26f}, {0.3f, -0.08f}, {0.05f, -0.08f}}, -0.92f, 0.92f);
    });
    // The bars follow the wedge's sloping front about 0.02 outside it.
    for (const float x : {0.18f, 0.52f, 0.86f})
        With(half_, kTrim).Beam({x, foot + 0.28f, nose_ + 0.05f}, {x, foot - 0.07f, nose_ + 0.32f}, {0.12f, 0.03f});
    Block(With(whole_, kChrome), {0.0f, Belt(1.3f), 1.3f}, {0.4f, 0.5f}, {0.34f, 0.3f}, 0.22f, {0.0f, 0.1f});
    // The roundel holds z in x and height in y, as AtX expects, so the star's centre has to take
    // them the other way round. The star is lifted 0.012 against the disc's 0.006 and therefore
    // shows on top of it.
    const Vec2 roundel{0.22f, 0.6f};
    With(doorways_[0].trim, kWhitePaint)
        .Polygon(AtX(Ellipse({0.21f, 0.21f}, 10), HalfWidth(0.0f) + 0.006f, roundel), kRight);
    Star(With(doorways_[0].trim, kVoid), {HalfWidth(0.0f) + 0.012f, roundel.y, roundel.x}, 0.17f);
}

void Coachwork::DressGang() {
    TopStripe(kGold, 0.06f, 0.3f);
    Block(With(whole_, kTrim), {0.0f, Belt(1.3f) + 0.03f, 1.3f}, {0.5f, 0.7f}, {0.42f, 0.3f}, 0.12f, {0.0f, 0.2f});
    With(half_, kChrome)
        .Cylinder({HalfWidth(0.0f) + 0.02f, 0.2f, 0.9f}, {HalfWidth(0.0f) + 0.02f, 0.2f, -0.9f}, 0.045f, 5);
    With(whole_, kPaint)
        .TaperedBox({0.0f, Belt(tail_ + 0.15f), tail_ + 0.18f}, {1.6f, 0.24f}, {1.6f, 0.03f}, 0.16f, {0.0f, -0.14f});
}

}  // namespace Corvid::Content
