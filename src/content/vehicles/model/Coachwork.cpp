/*
 * Turns a car's shape and handling into its meshes. The constructor lays out the doorways, cuts
 * the body at stations along its length, and fills builders for the right half, the open parts,
 * the doors and the whole width; Model and Closed then put these together without changing them.
 * The sides come from SectionAt, so neighbouring panels share their corners. ModelOf runs this
 * twice for a kind, once near and once distant, and keeps the result.
 */
#include "content/vehicles/model/Coachwork.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "content/people/Seating.h"

namespace Corvid::Content {
namespace {

using namespace Finish;

// Added to the wheel's radius to give the arch's radius, so this is the space left around the
// tyre.
constexpr float kArchGap = 0.07f;
constexpr float kArchLip = 0.055f;
constexpr float kTailClearance = 0.42f;
// Lies between the rear edge of the front doorway and the hinge of the rear one.
constexpr float kPillarWidth = 0.06f;
constexpr float kRearDoorLength = 0.74f;
constexpr float kRearSeatBehind = 0.85f;
constexpr float kGroundShade = 0.72f;

/// The y of a line through points whose x falls.
float Along(std::span<const Vec2> line, float x) {
    // Finds the first stretch that reaches down to x. On the hatchback's belt, z 1.54 lies halfway
    // between 1.78 and 1.3, so its height is 0.83. Past the last point the last height holds.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (x >= line[i].x) return Lerp(line[i - 1].y, line[i].y, InverseLerp(line[i - 1].x, line[i].x, x));
    }
    return line.back().y;
}

}  // namespace

const CarModel& ModelOf(CarKind kind) {
    // References into a std::map survive later insertions, so a model handed out earlier stays
    // valid when another kind is added.
    static std::map<CarKind, CarModel> models;
    if (models.contains(kind)) return models.at(kind);
    CarModel& model = models[kind] = Coachwork(kind, Coachwork::Detail::Near).Model();
    // Model leaves this field empty, so it is filled here from a second, coarser build.
    model.distant = Coachwork(kind, Coachwork::Detail::Distant).Closed();
    return model;
}

// The members are initialised in the order of their declaration, and the later ones read car_ and
// shape_, so those two must stay declared first. In the body, the doorways come before Stations,
// which cuts at their edges, and before Flank, which keeps pointers into the vector; it must not
// grow after that.
Coachwork::Coachwork(CarKind kind, Detail detail)
    : car_(HandlingOf(kind)),
      shape_(ShapeOf(kind)),
      near_(detail == Detail::Near),
      nose_(shape_.belt.front().x),
      tail_(shape_.belt.back().x),
      cowl_(shape_.seat.x + Seating::kDoorHinge),
      archRadius_(car_.wheelRadius + kArchGap) {
    const float edge = shape_.seat.x + Seating::kDoorRearEdge;
    doorways_.push_back({cowl_, edge, shape_.seat.x, MeshBuilder(), MeshBuilder()});
    const float hinge = edge - kPillarWidth;
    if (shape_.rearDoors)
        doorways_.push_back(
            {hinge, hinge - kRearDoorLength, shape_.seat.x - kRearSeatBehind, MeshBuilder(), MeshBuilder()});

    const std::vector<float> stations = Stations();
    const std::vector<float> bends = Bends(
        stations, [&](float z) { return Upper(z); }, [&](float a, float b) { return FlankPart(0.5f * (a + b)); });
    for (std::size_t i = 1; i < bends.size(); ++i) {
        // The exact comparison of floats works because Bends copies its values out of `stations`.
        // Each run includes both of its end stations, so neighbouring runs share one.
        const auto front = std::ranges::find(stations, bends[i - 1]), rear = std::ranges::find(stations, bends[i]);
        Flank({front, rear + 1});
    }
    for (const float axle : {0.5f * car_.wheelbase, -0.5f * car_.wheelbase}) {
        // Where the body ends ahead of the rear axle, as it may behind a cab, that axle gets no
        // arch.
        if (axle > tail_) Arch(axle);
    }
    Cabin();
    Nose();
    Tail();
    Extras();
}

float Coachwork::Belt(float z) const {
    return Along(shape_.belt, z);
}

// The nose loses the full taper at its tip, 0.35 of it 0.12 behind, and none at 0.5. With a taper
// of 0.2 the shares of the width left are 0.8, 0.93 and 1. The tail loses 0.7 as much, which
// leaves 0.86, but only where the body goes on behind the cabin's deck.
float Coachwork::HalfWidth(float z) const {
    static constexpr Vec2 kRounding[] = {{0.5f, 0.0f}, {0.12f, 0.35f}, {0.0f, 1.0f}};
    const float atTail = tail_ < shape_.cabin.deck ? 0.7f * Along(kRounding, z - tail_) : 0.0f;
    return 0.5f * car_.size.x * (1.0f - shape_.taper * std::max(Along(kRounding, nose_ - z), atTail));
}

float Coachwork::Underside(float z) const {
    // The absolute values fold both axles into one case. The limit just under 1 keeps the arch's
    // end corners off the arc whatever their rounding, so they drop to the height of the sill or
    // the overhang instead of stopping at the hub's.
    const float fromAxle = std::abs(std::abs(z) - 0.5f * car_.wheelbase) / archRadius_;
    if (fromAxle < 0.99f) return car_.wheelRadius + archRadius_ * std::sqrt(1.0f - Square(fromAxle));
    if (std::abs(z) < 0.5f * car_.wheelbase) return shape_.sill;
    // The tail is cut high, so that the tyres show from the chase camera.
    const float atEnd = std::max(shape_.sill + 0.1f, z < 0.0f ? kTailClearance : 0.0f);
    // The overhang rises by 0.07 from the arch to the end of the car. With a sill of 0.2 it goes
    // from 0.23 to 0.3 at the nose, and from 0.35 to 0.42 at the tail.
    return Lerp(atEnd - 0.07f, atEnd,
                InverseLerp(0.5f * car_.wheelbase + archRadius_, 0.5f * car_.size.z, std::abs(z)));
}

Coachwork::Section Coachwork::SectionAt(float z) const {
    const float width = HalfWidth(z), belt = Belt(z), under = Underside(z);
    // Over an arch the underside is higher than the rocker line, and the rocker is lifted to it.
    // The first two points then coincide and the strip between them has no height. Elsewhere the
    // underside is tucked in by 0.04.
    const float rocker = std::max(under, shape_.sill + 0.1f);
    return {{{under < rocker ? width - 0.04f : width, under, z},
             {width, rocker, z},
             {width, std::max(rocker, belt - 0.11f), z},
             {width - 0.06f, belt, z},
             {0.62f * width, belt + 0.04f, z},
             {0.0f, belt + 0.055f, z}}};
}

/// As shares of an arch's radius along the car.
std::span<const float> Coachwork::ArchCorners() const {
    // In steps of 36 degrees, as the wheel's own sides.
    static constexpr float kRound[] = {1.0f, 0.809f, 0.309f, -0.309f, -0.809f, -1.0f};
    // In steps of 60 degrees, which makes three faces instead of five.
    static constexpr float kRough[] = {1.0f, 0.5f, -0.5f, -1.0f};
    return near_ ? std::span<const float>(kRound) : kRough;
}

/// Every length at which the body's section changes, from the nose back.
std::vector<float> Coachwork::Stations() const {
    // The first two cuts are where the rounding of the nose bends in HalfWidth, and the third is
    // the matching one at the tail.
    std::vector<float> stations{nose_ - 0.12f, nose_ - 0.5f, tail_ + 0.12f, shape_.cabin.deck};
    for (const Vec2 point : shape_.belt) stations.push_back(point.x);
    for (const Doorway& doorway : doorways_) stations.insert(stations.end(), {doorway.front, doorway.rear});
    for (const float axle : {0.5f * car_.wheelbase, -0.5f * car_.wheelbase}) {
        for (const float corner : ArchCorners()) stations.push_back(axle + corner * archRadius_);
    }
    // Drops the cuts of a rear arch or doorway that would lie behind the body.
    std::erase_if(stations, [&](float z) { return z < tail_; });
    std::ranges::sort(stations, std::greater{});
    // Cuts from different sources often fall together, as the truck's deck and last belt point do
    // at -0.6. Those within a millimetre are merged, which avoids bands with next to no length.
    stations.erase(std::unique(stations.begin(), stations.end(), [](float a, float b) { return a - b < 1e-3f; }),
                   stations.end());
    return stations;
}

Coachwork::Doorway* Coachwork::DoorwayAt(float z) {
    // Both ends are excluded; callers ask for the middle of a band, so they don't land on an edge.
    // The pillar between two doorways belongs to neither.
    const auto found = std::ranges::find_if(doorways_, [&](const Doorway& d) { return z < d.front && z > d.rear; });
    return found == doorways_.end() ? nullptr : &*found;
}

/// What a band of the body at the length `middle` belongs to: a door, an open cabin or bed, or neither; and which side
/// of the deck it lies.
std::tuple<Coachwork::Doorway*, bool, bool> Coachwork::FlankPart(float middle) {
    // The third value returned matters for the pickup, whose cab and bed are both open: without it
    // Bends would see no change of part at the deck and could run one panel past it.
    const bool inCabin = middle < cowl_ && middle > shape_.cabin.deck;
    const bool open = inCabin || (shape_.back == CarBack::Bed && middle < cowl_);
    return {DoorwayAt(middle), open, middle > shape_.cabin.deck};
}

/// The points of a section from the shoulder up, which the arches leave as they are.
std::array<Vec3, 4> Coachwork::Upper(float z) const {
    const Section section = SectionAt(z);
    return {section[2], section[3], section[4], section[5]};
}

/// The band of the body over a run of stations, along which it is straight from the shoulder up. Below the shoulder it
/// follows the arches; the panel there is one face, so that no corner lies on another face's edge.
void Coachwork::Flank(std::span<const float> run) {
    const Section a = SectionAt(run.front()), b = SectionAt(run.back());
    // The first band can speak for the whole run, because Bends ends a run wherever the part
    // changes.
    const auto [doorway, open, _] = FlankPart(0.5f * (run[0] + run[1]));
    const auto strip = [&](MeshBuilder& m, const Brush& brush, int row, Vec3 facing) {
        Face(With(m, brush), {a[row], a[row + 1], b[row + 1], b[row]}, facing);
    };
    Rocker(run);
    // The outline goes forward along the shoulder and back along the rocker, with a corner at each
    // station.
    std::vector<Vec3> panel{b[2], a[2]};
    for (const float z : run) panel.push_back(SectionAt(z)[1]);
    const Brush& paint = doorway && shape_.kind == CarKind::Police ? kWhitePaint : kPaint;
    // A door's panel goes to its own builder so that it can swing. The hollow parts are kept apart
    // because Model gives them a lining.
    MeshBuilder& side = doorway ? doorway->skin : open ? hollow_ : half_;
    Face(With(side, paint), panel, kRight + kUp);
    strip(side, paint, 2, kRight + kUp);
    // The top strips would close the cabin or the load bed.
    if (open) return;
    for (const int row : {3, 4}) strip(half_, kPaint, row, kUp);
}

/// The strip below the side, band by band round the arches.
void Coachwork::Rocker(std::span<const float> run) {
    for (std::size_t i = 1; i < run.size(); ++i) {
        const Section a = SectionAt(run[i - 1]), b = SectionAt(run[i]);
        // Goes into the body even beneath a door, so the strip stays in place when the door opens.
        Face(With(half_, shape_.rugged ? kTrim : kDarkPaint), {a[0], a[1], b[1], b[0]}, kRight);
    }
}

void Coachwork::Bulkhead(float z, const Brush& brush, Vec3 facing) {
    const Section section = SectionAt(z);
    std::vector<Vec3> corners(section.begin(), section.end());
    // The section ends on the centre line at the top; this point on the centre line at the bottom
    // closes the half wall.
    corners.push_back(section.front().WithX(0.0f));
    Face(With(half_, brush), corners, facing);
}

/// The lip round a wheel, and the dark well behind it.
void Coachwork::Arch(float axle) {
    const float wall = 0.5f * car_.track - 0.28f;
    const float flare = shape_.rugged ? 0.05f : 0.025f;
    const Vec3 hub{0.0f, car_.wheelRadius, axle};
    std::vector<Vec3> edge, well;
    for (const float corner : ArchCorners()) edge.push_back(SectionAt(axle + corner * archRadius_)[0]);
    for (const Vec3 point : edge) well.push_back(point.WithX(wall));
    const auto lip = [&](Vec3 p) { return p.WithX(HalfWidth(p.z) + flare); };
    const auto root = [&](Vec3 p) {
        // Points away from the hub, with any downward part removed. At the feet of the arch, which
        // lie below the hub, the lip therefore widens straight along the car.
        const Vec3 outwards = (p.WithX(0.0f) - hub).WithY(std::max(0.0f, p.y - hub.y)).Normalized();
        return p.WithX(HalfWidth(p.z) - 0.004f) + outwards * (kArchLip + flare * 0.5f);
    };
    for (std::size_t i = 1; i < edge.size(); ++i) {
        const Vec3 a = edge[i - 1], b = edge[i];
        if (near_) Face(With(half_, shape_.rugged ? kTrim : kPaint), {lip(a), lip(b), root(b), root(a)}, kRight);
        Face(With(half_, kVoid), {lip(a), lip(b), well[i], well[i - 1]}, hub - (a + b).WithX(0.0f) * 0.5f);
    }
    // Still in the dark brush of the loop's last face.
    Face(half_, well, kRight);
}

MeshData Coachwork::DoorModel(const Doorway& doorway) const {
    MeshBuilder m;
    m.Append(doorway.skin.Data());
    m.Append(doorway.trim.Data());
    // The same shade as in Outside, so that a shut door matches the panels beside it.
    m.Darken(shape_.sill, Belt(0.0f) - 0.1f, kGroundShade);
    return m.Take();
}

MeshPtr Coachwork::Wreck(const MeshData& body, const CarModel& model) const {
    constexpr float kSag = 0.3f;  ///< Of the wheels' radius, with the tyres burnt away.
    MeshBuilder m;
    // The named guard keeps the shift in force until the end of the function. With a hub one
    // radius up, sinking by 0.3 leaves it at 0.7 of the radius, which is also the size of the bare
    // rim, so the rims rest on the ground.
    const auto sunk = m.Push(At(-kUp * (kSag * car_.wheelRadius)));
    m.Append(body);
    for (const CarModel::Row& row : model.rows) {
        m.Append(row.rightDoor.solid->Data(), At(row.hinge, -8.0f));
        m.Append(row.leftDoor.solid->Data(), At(row.hinge.WithX(-row.hinge.x), 28.0f));
    }
    const MeshData rim = WheelModel((1.0f - kSag) * car_.wheelRadius, shape_.wheel);
    m.Mirrored([&] {
        for (const int wheel : {1, 3}) m.Append(rim, At(car_.WheelCentre(wheel)));
    });
    return Charred(m.Data());
}

MeshData Coachwork::Outside() const {
    MeshBuilder m;
    m.Mirrored([&] {
        m.Append(half_.Data());
        m.Append(hollow_.Data());
    });
    m.Append(whole_.Data());
    m.Darken(shape_.sill, Belt(0.0f) - 0.1f, kGroundShade);
    return m.Take();
}

MeshPtr Coachwork::Closed() const {
    MeshBuilder m;
    m.Append(Outside());
    for (const Doorway& doorway : doorways_) m.Mirrored([&] { m.Append(DoorModel(doorway)); });
    return m.Build();
}

CarModel Coachwork::Model() const {
    MeshBuilder body;
    body.Append(Outside());
    // The mirrored lining follows Outside, which has already added the outer skin.
    body.Mirrored([&] { body.Append(Lining(hollow_.Data())); });
    body.Append(inside_.Data());

    CarModel model{.body = Split(body.Data()),
                   .wheel = Mesh::Make(WheelModel(car_.wheelRadius, shape_.wheel)),
                   .distantWheel = Mesh::Make(WheelModel(car_.wheelRadius, shape_.wheel, true)),
                   .headLamp = headLamp_,
                   .tailLamp = tailLamp_,
                   .bonnet = {0.0f, Belt(cowl_), 0.5f * (nose_ + cowl_)},
                   .lightBar = {0.38f, shape_.cabin.height + 0.1f, shape_.cabin.roofFront - 0.45f}};
    for (const Doorway& doorway : doorways_) {
        // Doors are modelled in the car's space and then moved by minus the hinge, so that they
        // turn about their own origin. Placing one at row.hinge puts it back, as Wreck does.
        const Vec3 hinge{HalfWidth(doorway.front), 0.0f, doorway.front};
        MeshBuilder right, left;
        right.Append(DoorModel(doorway), At(-hinge));
        right.Append(Lining(doorway.skin.Data()), At(-hinge));
        right.Within(At(-hinge), [&] { DoorCard(right, doorway); });
        // Mirrored after the shift, so the left door also has its hinge at the origin and belongs
        // at minus hinge.x.
        left.Append(right.Data(), kMirror);
        model.rows.push_back({{hinge.x - Seating::kDoorAside, shape_.seat.y, doorway.seat},
                              hinge,
                              Split(right.Data()),
                              Split(left.Data())});
    }
    // Has to follow the loop, since the wreck hangs the doors from model.rows.
    model.wreck = Wreck(body.Data(), model);
    return model;
}

}  // namespace Corvid::Content
