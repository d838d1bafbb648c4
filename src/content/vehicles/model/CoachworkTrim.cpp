/*
 * Lays trim, lamps and bumpers on a finished body and builds the front and rear ends. SidePatch,
 * EndPatch and TopStripe place thin faces just off the surface, and Nose, Tail and DoorTrim
 * compose their details from them. Side pieces are sorted between half_ and the trim of the
 * doorway they fall on. Nose and Tail also record the lamp positions, with RearFrame taking over
 * from Tail when the body ends ahead of the rear axle.
 */
#include "content/people/Seating.h"
#include "content/vehicles/model/Coachwork.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

constexpr Brush kPlate{.color = Color::Hex(0xF4EBC8), .glow = 0.4f};
constexpr float kSeam = 0.012f;
}  // namespace

void Coachwork::SidePatch(const Brush& brush, float front, float rear, float bottom, float top, float lift) {
    // The patch is cut at the body's stations so that it follows the curve of the side. Stations
    // outside it are dropped and its own ends added; front must be greater than rear, as the cuts
    // run backwards.
    std::vector<float> cuts = Stations();
    std::erase_if(cuts, [&](float z) { return z >= front || z <= rear; });
    cuts.insert(cuts.begin(), front);
    cuts.push_back(rear);
    // The underside is clamped between y and top, so the lower edge rises over a wheel arch. For a
    // patch from 0.5 to 0.56, an underside of 0.3 gives 0.5, and one of 0.7 gives 0.56; the piece
    // then has no height and Face drops it.
    const auto at = [&](float z, float y) { return Vec3{HalfWidth(z) + lift, Clamp(Underside(z), y, top), z}; };
    const auto edge = [&](float z) { return std::array{at(z, bottom), at(z, top)}; };
    cuts = Bends(cuts, edge, [&](float a, float b) { return DoorwayAt(0.5f * (a + b)); });
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const float a = cuts[i - 1], b = cuts[i];
        // The middle decides the owner, because an end can lie exactly on the edge of a doorway. A
        // piece is never split here, so it goes wholly to the door or wholly to the body.
        Doorway* doorway = DoorwayAt(0.5f * (a + b));
        Face(With(doorway ? doorway->trim : half_, brush), {at(a, bottom), at(a, top), at(b, top), at(b, bottom)},
             kRight);
    }
}

void Coachwork::EndPatch(const Brush& brush, float z, Vec2 from, Vec2 to, float lift) {
    const Outline patch{from, {from.x, to.y}, to, {to.x, from.y}};
    // The sign of z pushes the patch away from the car's middle and turns it outwards: z = -2 with
    // a lift of 0.012 lands at -2.012 and faces back. A z of zero would have no outward side.
    Face(With(half_, brush), AtZ(patch, z + Sign(z) * lift), kForward * z);
}

void Coachwork::TopStripe(const Brush& brush, float inner, float outer) {
    constexpr float kLift = 0.006f;
    const auto onDeck = [&](float x, float z) {
        const Section section = SectionAt(z);
        // Point 5 is the middle of the deck and point 4 its outer end, so x over the latter's x is
        // the share of the way across.
        return Lerp(section[5], section[4], x / section[4].x) + kUp * kLift;
    };
    const auto inCabin = [&](float a, float b) { return 0.5f * (a + b) < cowl_ && 0.5f * (a + b) > shape_.cabin.deck; };
    const auto edge = [&](float z) { return std::array{onDeck(inner, z), onDeck(outer, z)}; };
    const std::vector<float> stations = Bends(Stations(), edge, inCabin);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const float a = stations[i - 1], b = stations[i];
        // Between the cowl and the deck the cabin covers the body, and the stripe continues on the
        // roof instead.
        if (inCabin(a, b)) continue;
        Face(With(half_, brush), {onDeck(inner, a), onDeck(outer, a), onDeck(outer, b), onDeck(inner, b)}, kUp);
    }
    // The roof becomes flat 0.234 from its ends (1.3 times the last inset of 0.18 in Roof), so the
    // stripe starts at about that point. It uses the brush set in the loop.
    const float front = shape_.cabin.roofFront - 0.23f, rear = shape_.cabin.roofRear + 0.23f;
    const Outline patch{{inner, front}, {outer, front}, {outer, rear}, {inner, rear}};
    Face(half_, AtY(patch, shape_.cabin.height + kLift), kUp);
}

void Coachwork::DoorTrim(Doorway& doorway) {
    // Both seams lie inside the doorway, from front to front - 0.012 and from rear + 0.012 to
    // rear. Their middles therefore find this doorway, and SidePatch puts them in its trim.
    const float shoulder = Belt(doorway.rear) - 0.11f, side = HalfWidth(doorway.rear);
    for (const float edge : {doorway.front, doorway.rear + kSeam})
        SidePatch(kTrim, edge, edge - kSeam, shape_.sill + 0.1f, Belt(edge) - 0.11f, 0.003f);
    const float handle = std::min(shoulder - 0.04f, Seating::kDoorHandleHeight + 0.2f);
    // The handle stands out of the door, and the mirror on it.
    With(doorway.trim, shape_.rugged ? kTrim : kChrome);
    // The frame is turned so that up points out of the door. The block's open base sits 7.5 mm
    // inside the skin, and its length runs along the car.
    doorway.trim.Within({{side - 0.0075f, handle, doorway.rear + 0.16f}, Quat::Look(kForward, kRight)}, [&] {
        Block(doorway.trim, kZero, {0.035f, 0.035f, 0.16f});
    });
    // Addresses are compared, so the argument must be the element of doorways_ itself; a copy
    // would never get a mirror.
    if (&doorway != &doorways_.front()) return;
    const float tall = shape_.seat.y > 0.45f ? 0.22f : 0.11f;
    Block(With(doorway.trim, shape_.rugged ? kTrim : kPaint),
          WindowFoot(doorway.front - 0.2f) + Vec3{0.09f, 0.0f, 0.0f}, {0.2f, 0.1f}, {0.15f, 0.05f}, tall,
          {0.03f, -0.02f});
}

/// Gives an open door its thickness.
void Coachwork::DoorCard(MeshBuilder& m, const Doorway& doorway) const {
    const auto edge = [&](float z) {
        const Section section = SectionAt(z);
        const Vec3 foot = section[1] - kRight * 0.01f, shoulder = section[2] - kRight * 0.01f,
                   inwards = kRight * -0.09f;
        // The last point lies 0.09 inwards of the foot, which makes the section a wedge, thickest
        // at the bottom. Side 2, from the third point to the fourth, is the face towards the cabin
        // and gets the leather.
        return Ring{{foot, shoulder, section[3] - kRight * 0.02f, foot + inwards}};
    };
    const auto upholster = [](int, int side, Brush& brush) { brush = side == 2 ? kLeather : kLining; };
    With(m, kDarkPaint).Loft({edge(doorway.front - 0.02f), edge(doorway.rear + 0.005f)}, {.paint = upholster});
}

/// It wraps round the corners of the nose or tail at `end`, and is open below.
void Coachwork::Bumper(float end, float height, const Brush& brush) {
    const float out = Sign(end), bottom = Underside(end) - 0.03f;
    // The wrap stops at the wheel arch: an end at 2.0, half a wheelbase of 1.3 and an arch of 0.4
    // leave 0.3.
    const float wrap = std::min(0.4f, std::abs(end) - 0.5f * car_.wheelbase - archRadius_);
    const auto ring = [&](float y, float proud) {
        Ring made;
        for (const float back : {0.0f, 0.12f, wrap}) {
            const float z = end - out * back;
            const Vec3 point{HalfWidth(z) + 0.4f * proud, y, z + (back < wrap ? out * proud : 0.0f)};
            made.points.push_back(point);
            // Each point is added at the back and its mirror image at the front, so the ring runs
            // in order from one side, round the end, to the other.
            made.points.insert(made.points.begin(), point.WithX(-point.x));
        }
        return made;
    };
    With(whole_, brush)
        .Loft({ring(bottom, 0.02f), ring(bottom + 0.7f * height, 0.07f), ring(bottom + height, 0.03f)},
              {.capStart = false});
}

void Coachwork::Nose() {
    const float width = HalfWidth(nose_), top = Belt(nose_) - 0.03f, under = Underside(nose_);
    // Lamps take 0.3 of the front's height within limits. For a height of 0.3 they are 0.09 tall
    // with their foot 0.19 above the underside, and the bumper shrinks from 0.24 to 0.19 to stay
    // below them.
    const float lampHeight = Clamp(0.3f * (top - under), 0.09f, 0.18f), lampFoot = top - lampHeight - 0.02f;
    const float bumper = std::min(0.24f, lampFoot - under);
    const bool chrome = shape_.kind == CarKind::Pickup || shape_.kind == CarKind::Gang || shape_.kind == CarKind::Truck;
    Bulkhead(nose_, kPaint, kForward);
    Bumper(nose_, bumper, chrome ? kChrome : shape_.rugged || shape_.livery ? kTrim : kPaint);

    const float grille = 0.5f * width, grilleFoot = under + bumper;
    EndPatch(kVoid, nose_, {0.0f, grilleFoot}, {grille, top - 0.01f});
    for (float y = top - 0.05f; near_ && y > grilleFoot + 0.02f; y -= 0.075f)
        EndPatch(shape_.rugged ? kSteel : kChrome, nose_, {0.0f, y - 0.018f}, {grille - 0.02f, y}, 0.012f);
    EndPatch(kTrim, nose_, {grille, lampFoot - 0.015f}, {width - 0.01f, top - 0.01f});
    EndPatch(kHeadLamp, nose_, {grille + 0.04f, lampFoot}, {width - 0.03f, top - 0.025f}, 0.012f);
    SidePatch(kAmberLamp, nose_, nose_ - 0.12f, lampFoot, top - 0.04f, 0.01f);
    // The bumper bulges by up to 0.07, so the plate needs a lift of 0.075 to stand clear of it.
    EndPatch(kPlate, nose_, {0.0f, under + 0.03f}, {0.19f, under + 0.13f}, 0.075f);
    headLamp_ = {0.5f * (grille + width), lampFoot + 0.5f * lampHeight, nose_ + 0.08f};
}

void Coachwork::Tail() {
    Bulkhead(tail_, kPaint, -kForward);
    // Here the body ends ahead of the rear axle, so there is no tail panel to dress. RearFrame
    // sets tailLamp_ in place of the code below.
    if (tail_ > -0.5f * car_.wheelbase) return RearFrame();

    const float width = HalfWidth(tail_), top = Belt(tail_) - 0.11f, under = Underside(tail_);
    const bool upright = top - under > 0.52f;
    const bool chrome = shape_.kind == CarKind::Pickup || shape_.kind == CarKind::Gang;
    Bumper(tail_, 0.17f, chrome ? kChrome : shape_.rugged || shape_.livery ? kTrim : kDarkPaint);
    // A tall tail gets narrow upright lamps, 0.17 by 0.32, and a low one wide lamps, 0.46 by 0.13.
    // The amber part lies over the red with a lift of 0.018 against 0.012.
    const Vec2 from{width - (upright ? 0.17f : 0.46f), top - (upright ? 0.32f : 0.13f)};
    EndPatch(kTrim, tail_, from - Vec2{0.015f, 0.015f}, {width, top + 0.015f});
    EndPatch(kTailLamp, tail_, from, {width - 0.01f, top}, 0.012f);
    EndPatch(kAmberLamp, tail_, from, upright ? Vec2{width - 0.01f, from.y + 0.09f} : Vec2{from.x + 0.1f, top}, 0.018f);
    SidePatch(kTailLamp, tail_ + 0.12f, tail_, from.y, top, 0.01f);
    EndPatch(kTrim, tail_, {0.0f, under + 0.16f}, {0.23f, under + 0.3f});
    EndPatch(kPlate, tail_, {0.0f, under + 0.175f}, {0.21f, under + 0.285f}, 0.012f);
    // The exhaust, whose front end is inside the body.
    const auto pipe = [&](float z, float y) { return Ring{AtZ(Ellipse({0.045f, 0.045f}, 5), z, {0.4f * width, y})}; };
    With(inside_, kSteel)
        .Loft({pipe(tail_ + 0.4f, under - 0.02f), pipe(tail_ - 0.07f, under - 0.03f)},
              {.shading = Shading::Smooth, .capStart = false});
    tailLamp_ = {0.5f * (from.x + width), 0.5f * (from.y + top), tail_ - 0.08f};
}

/// The bare rails, mudguards and lamps behind a cab.
void Coachwork::RearFrame() {
    const float end = -0.5f * car_.size.z + 0.1f, radius = car_.wheelRadius, axle = -0.5f * car_.wheelbase;
    const float rail = 1.5f * radius, side = 0.5f * car_.size.x;
    With(whole_, kTrim).Box({0.0f, rail, 0.5f * (tail_ + end)}, {0.5f * car_.track, 0.5f * radius, tail_ - end});
    whole_.Cylinder({-0.5f * car_.track, radius, axle}, {0.5f * car_.track, radius, axle}, 0.1f, 5);
    // The guard is drawn in wheel radii about the axle, and the frame scales z and height but not
    // x. With a radius of 0.5 its inner top is at 1.06, just above the wheel's 1.0.
    const Outline guard{{1.25f, 1.0f},  {0.8f, 2.2f},    {-0.8f, 2.2f},  {-1.25f, 0.7f},
                        {-1.15f, 0.7f}, {-0.74f, 2.12f}, {0.74f, 2.12f}, {1.15f, 1.0f}};
    half_.Within({{0.0f, 0.0f, axle}, {}, {1.0f, radius, radius}},
                 [&] { With(half_, kTrim).ExtrudeX(guard, side - 0.45f, side); });
    With(whole_, kSteel).Box({0.0f, rail - 0.1f, end + 0.05f}, {2.0f * side - 0.1f, 0.2f, 0.1f});
    EndPatch(kTailLamp, end, {side - 0.4f, rail - 0.17f}, {side - 0.1f, rail - 0.03f});
    EndPatch(kAmberLamp, end, {side - 0.55f, rail - 0.17f}, {side - 0.42f, rail - 0.03f});
    EndPatch(kPlate, end, {0.0f, rail - 0.16f}, {0.2f, rail - 0.04f});
    tailLamp_ = {side - 0.25f, rail - 0.1f, end - 0.08f};
}

}  // namespace Corvid::Content
