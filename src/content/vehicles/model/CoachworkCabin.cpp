/*
 * Builds a car's screens, side windows, roof and interior. Cabin drives the rest: it makes both
 * screens, then calls SideWindows, Roof and Interior. Corners come from WindowFoot and RoofEdge,
 * so neighbouring panels meet along the same edges. The doorways must be filled in first, because
 * their front, rear and seat positions place the side panes and the seats.
 */
#include "content/people/Seating.h"
#include "content/vehicles/model/Coachwork.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

constexpr float kRoofCrown = 0.06f;
constexpr Vec2 kScreenBorder{0.06f, 0.05f};
constexpr Vec2 kWindowBorder{0.045f, 0.035f};

Vec3 Across(Vec3 point) {
    return point.WithX(-point.x);
}

}  // namespace

// Clamping z lets a caller pass a point beyond the roof: one ahead of roofFront gives the roof's
// front corner, which is how the windscreen gets its slope.
Vec3 Coachwork::RoofEdge(float z) const {
    const CarShape::Cabin& cabin = shape_.cabin;
    return {0.5f * car_.size.x - 0.06f - cabin.lean, cabin.height - kRoofCrown,
            Clamp(z, cabin.roofRear, cabin.roofFront)};
}

void Coachwork::Pane(MeshBuilder& m, const Corners& corners, Vec3 facing, Vec2 border, const Brush& frame) {
    Corners glass;
    for (int i = 0; i < 4; ++i) {
        // The corners must run foot, top, top, foot: 3 - i is then the neighbour on the same
        // level, and i ^ 1 the one above or below.
        const Vec3 along = (corners[3 - i] - corners[i]).Normalized(),
                   upright = (corners[i ^ 1] - corners[i]).Normalized();
        // Dividing by the sine of the corner's angle keeps the border's width on slanted panes: at
        // 45 degrees a border of 0.045 moves the glass 0.064 along the edge. The floor of 0.5
        // limits that to twice the border.
        glass[i] =
            corners[i] + (along * border.x + upright * border.y) / std::max(0.5f, Cross(along, upright).Length());
    }
    for (int i = 0; i < 4; ++i)
        Face(With(m, frame), {corners[i], corners[(i + 1) % 4], glass[(i + 1) % 4], glass[i]}, facing);
    Face(With(m, kGlass), {glass.begin(), glass.end()}, facing);
}

void Coachwork::Cabin() {
    const float deck = shape_.cabin.deck;
    const auto screen = [&](float z) {
        return Corners{WindowFoot(z), RoofEdge(z), Across(RoofEdge(z)), Across(WindowFoot(z))};
    };
    // The screens get a builder of their own because the mesh is used twice, as the shell and,
    // turned inside out, as the lining.
    MeshBuilder ends;
    Pane(ends, screen(cowl_), kForward + kUp, kScreenBorder, kPaint);
    const Corners rear = screen(deck);
    if (shape_.back == CarBack::Blind) {
        Face(With(ends, kPaint), {rear.begin(), rear.end()}, -kForward);
    } else {
        Pane(ends, rear, -kForward, kScreenBorder * 1.6f, kPaint);
    }
    whole_.Append(ends.Data());
    inside_.Append(Lining(ends.Data()));
    SideWindows();
    Roof();
    Interior();
}

void Coachwork::SideWindows() {
    const auto between = [&](float front, float rear) {
        return Corners{WindowFoot(front), RoofEdge(front), RoofEdge(rear), WindowFoot(rear)};
    };
    const auto panel = [&](const Corners& corners, const Brush& brush) {
        Face(With(hollow_, brush), {corners.begin(), corners.end()}, kRight);
    };
    for (Doorway& doorway : doorways_) {
        Pane(doorway.skin, between(doorway.front, doorway.rear), kRight, kWindowBorder,
             shape_.kind == CarKind::Police ? kWhitePaint : kPaint);
        if (near_) DoorTrim(doorway);
    }
    if (shape_.rearDoors) panel(between(doorways_[0].rear, doorways_[1].front), kTrim);

    const float edge = doorways_.back().rear, deck = shape_.cabin.deck;
    const bool glazed = shape_.back == CarBack::Glazed && !shape_.rearDoors;
    if (!glazed) return panel(between(edge, deck), kPaint);
    constexpr float kPillar = 0.16f;
    // The pillar behind the glass is 0.16 wide at the roof and 0.32 at the foot. Its panel reuses
    // window[2] and window[3], so it meets the pane without a gap.
    Corners window = between(edge, deck);
    window[2].z += kPillar;
    window[3] = WindowFoot(deck + 2.0f * kPillar);
    Pane(hollow_, window, kRight, kWindowBorder, kPaint);
    panel({window[3], window[2], RoofEdge(deck), WindowFoot(deck)}, kPaint);
}

void Coachwork::Roof() {
    const Vec3 front = RoofEdge(nose_), rear = RoofEdge(tail_);
    // The rings rise 0, 0.042 and 0.06 from an edge 0.06 below cabin.height, so the flat top lies
    // at cabin.height, where roof fittings are placed.
    const auto ring = [&](float inset, float rise) {
        const Vec3 a = front + Vec3{-inset, rise, -1.3f * inset}, b = rear + Vec3{-inset, rise, 1.3f * inset};
        return Ring{{a, b, Across(b), Across(a)}};
    };
    const bool white = shape_.kind == CarKind::Police || shape_.kind == CarKind::OffRoader;
    With(whole_, white ? kWhitePaint : kPaint)
        .Loft({ring(0.0f, 0.0f), ring(0.05f, 0.7f * kRoofCrown), ring(0.18f, kRoofCrown)});
}

void Coachwork::Interior() {
    const float width = car_.size.x - 0.14f, deck = shape_.cabin.deck;
    const float floor = shape_.seat.y, belt = Belt(cowl_);
    const float wells = 0.5f * car_.wheelbase - archRadius_;
    const float lastSeat = doorways_.back().seat;
    // The cabin ends 0.42 behind the last seat or at the rear wheel arches, whichever is further
    // back, but not behind the deck.
    const float rear = std::max(deck, std::min(lastSeat - 0.42f, -wells));
    // The slab spans sill and floor, whichever is higher, with 5 mm to spare: 0.3 and 0.4 give
    // 0.295 to 0.405.
    Block(With(whole_, kVoid), {0.0f, std::min(shape_.sill, floor) - 0.005f, 0.5f * (cowl_ + std::max(tail_, -wells))},
          {width + 0.04f, std::abs(floor - shape_.sill) + 0.01f, cowl_ - std::max(tail_, -wells)});
    Bulkhead(cowl_, kVoid, -kForward);
    Block(With(inside_, kTrim), {0.0f, belt - 0.22f, cowl_ - 0.1f}, {width, 0.2f}, {width - 0.1f, 0.26f}, 0.25f,
          {0.0f, -0.04f});
    if (rear > deck) {
        const float shelf = Belt(rear) - 0.01f;
        Block(With(inside_, kLining), {0.0f, shelf - 0.12f, 0.5f * (rear + deck)}, {width - 0.04f, 0.12f, rear - deck});
        Face(inside_,
             {{-0.5f * width, floor, -wells},
              {-0.5f * width, shelf, rear},
              {0.5f * width, shelf, rear},
              {0.5f * width, floor, -wells}},
             kForward);
    }
    const float aside = 0.5f * car_.size.x - Seating::kDoorAside;
    With(inside_, shape_.rugged ? kSteel : kLeather);
    inside_.Mirrored([&] { Seat(inside_, {aside, floor, doorways_.front().seat}); });
    // The rear seats are one bench.
    for (const Doorway& doorway : std::span(doorways_).subspan(1))
        Seat(inside_, {0.0f, floor, doorway.seat}, 2.0f * aside + 0.5f, false);
    SteeringWheel(inside_, {-aside, floor, shape_.seat.x});
}

}  // namespace Corvid::Content
