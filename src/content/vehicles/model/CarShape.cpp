/*
 * Holds the table of measures from which the car bodies are built, one entry for each kind, and
 * looks a kind up in it. The table is made once, on the first call of ShapeOf, and is read-only
 * from then on. Coachwork takes the nose and tail from the ends of the belt, and the windscreen's
 * foot and the doorways from the front seat, so a change to one of these moves several parts of
 * the body.
 */
#include "content/vehicles/model/CarShape.h"

#include <algorithm>

#include "content/kit/Palette.h"

namespace Corvid::Content {
namespace {

using enum CarKind;

constexpr WheelStyle kAlloy;
// The styles below name just the fields in which they differ; the others, such as the width of the
// hubcap wheel, keep the defaults of WheelStyle.
constexpr WheelStyle kRacing{.width = 0.32f, .rim = 0.74f, .spokes = 5, .spokeShare = 0.3f};
constexpr WheelStyle kHubcap{.rim = 0.6f, .spokes = 6, .spokeShare = 0.75f};
constexpr WheelStyle kKnobbly{.width = 0.32f, .rim = 0.54f, .spokes = 6, .spokeShare = 0.6f};

// Takes the style by value, so the shared constant keeps its own colour and two kinds can paint
// the same wheel differently.
constexpr WheelStyle Painted(WheelStyle style, Color color) {
    style.color = color;
    return style;
}

// The one profile behind the saloon, the taxi and the police car. `half` is half the length and
// moves the nose and tail, while the bonnet, cabin and rear deck stay put: 2.3 puts the last two
// belt points at z -2.2 and -2.3, and 2.35 puts them at -2.25 and -2.35. It has to stay above 1.7,
// or the point at 0.1 - half would no longer lie behind the one at -1.6.
CarShape Sedan(CarKind kind, float half, WheelStyle wheel, std::optional<Color> livery) {
    return {.kind = kind,
            .belt = {{half, 0.7f},
                     {half - 0.12f, 0.78f},
                     {1.5f, 0.87f},
                     {0.9f, 0.91f},
                     {-1.6f, 0.96f},
                     {0.1f - half, 0.93f},
                     {-half, 0.85f}},
            .seat = {0.15f, 0.24f},
            .cabin = {1.47f, 0.3f, -1.0f, -1.6f},
            .back = CarBack::Glazed,
            .rearDoors = kind != Saloon,
            .wheel = wheel,
            .livery = livery};
}

// In each entry the belt's z must fall from point to point, because Coachwork searches it in that
// order. Fields left out keep the defaults of CarShape: the sports, arena and gang cars get a
// pillar behind the door, and the hatchback a sill of 0.2, in this way. Where the belt ends at the
// cabin's deck, as at -0.1 for the cargo van and -0.6 for the truck, the body stops behind the cab
// and its tail is not rounded.
std::vector<CarShape> Shapes() {
    return {
        {.kind = Hatchback,
         .belt = {{1.9f, 0.68f}, {1.78f, 0.78f}, {1.3f, 0.88f}, {0.75f, 0.93f}, {-1.8f, 1.0f}, {-1.9f, 0.88f}},
         .seat = {0.02f, 0.26f},
         .cabin = {1.5f, 0.2f, -1.38f, -1.8f, 0.18f},
         .back = CarBack::Glazed,
         .taper = 0.2f,
         .wheel = {.width = 0.24f, .spokes = 4}},
        Sedan(Saloon, 2.3f, kAlloy, {}),
        {.kind = Sports,
         .belt =
             {{2.2f, 0.5f}, {2.08f, 0.6f}, {1.45f, 0.8f}, {0.6f, 0.8f}, {-1.3f, 0.9f}, {-2.1f, 0.88f}, {-2.2f, 0.8f}},
         .sill = 0.14f,
         .seat = {-0.1f, 0.1f},
         .cabin = {1.29f, -0.02f, -0.65f, -1.7f, 0.27f},
         .taper = 0.24f,
         .wheel = kRacing},
        {.kind = OffRoader,
         .belt = {{2.2f, 1.02f}, {2.1f, 1.12f}, {0.8f, 1.19f}, {-2.02f, 1.21f}, {-2.1f, 1.15f}},
         .sill = 0.38f,
         .seat = {0.05f, 0.55f},
         .cabin = {1.85f, 0.45f, -1.86f, -2.02f, 0.14f},
         .back = CarBack::Glazed,
         .taper = 0.1f,
         .rugged = true,
         .wheel = kKnobbly},
        {.kind = Pickup,
         .belt = {{2.5f, 0.98f}, {2.4f, 1.09f}, {1.0f, 1.16f}, {-2.45f, 1.16f}, {-2.5f, 1.14f}},
         .sill = 0.34f,
         .seat = {0.28f, 0.5f},
         .cabin = {1.78f, 0.58f, -0.35f, -0.48f, 0.16f},
         .back = CarBack::Bed,
         .taper = 0.08f,
         .wheel = kKnobbly},
        {.kind = Van,
         .belt = {{2.35f, 0.85f}, {2.24f, 1.0f}, {1.6f, 1.16f}, {1.0f, 1.22f}, {-2.32f, 1.22f}, {-2.36f, 1.18f}},
         .sill = 0.26f,
         .seat = {0.28f, 0.56f},
         .cabin = {2.05f, 0.5f, -2.24f, -2.32f, 0.14f},
         .back = CarBack::Blind,
         .taper = 0.12f,
         .rugged = true,
         .wheel = kHubcap},
        Sedan(Taxi, 2.3f, kHubcap, Color::Hex(0xFFC21F)),
        {.kind = CargoVan,
         .belt = {{2.7f, 0.92f}, {2.6f, 1.08f}, {1.9f, 1.22f}, {1.15f, 1.27f}, {-0.1f, 1.27f}},
         .sill = 0.3f,
         .seat = {0.42f, 0.6f},
         .cabin = {2.0f, 0.72f, -0.08f, -0.1f, 0.14f},
         .back = CarBack::Blind,
         .taper = 0.12f,
         .rugged = true,
         .wheel = kHubcap},
        {.kind = Truck,
         .belt = {{3.0f, 1.42f}, {2.9f, 1.52f}, {1.2f, 1.6f}, {-0.6f, 1.6f}},
         .sill = 0.45f,
         .seat = {0.45f, 0.9f},
         .cabin = {2.4f, 0.92f, -0.58f, -0.6f, 0.12f},
         .back = CarBack::Blind,
         .taper = 0.2f,
         .wheel = {.width = 0.38f, .rim = 0.58f, .spokes = 8, .spokeShare = 0.7f}},
        Sedan(Police, 2.35f, Painted(kHubcap, Palette::kSteel), Color::Hex(0x1F2C4D)),
        {.kind = SwatVan,
         .belt = {{2.6f, 1.12f}, {2.5f, 1.24f}, {1.1f, 1.34f}, {-2.56f, 1.34f}, {-2.6f, 1.3f}},
         .sill = 0.38f,
         .seat = {0.35f, 0.62f},
         .cabin = {2.2f, 0.8f, -2.48f, -2.56f, 0.16f},
         .back = CarBack::Blind,
         .rearDoors = true,
         .taper = 0.08f,
         .rugged = true,
         .wheel = Painted(kKnobbly, Palette::kSlate),
         .livery = Color::Hex(0x2E3A55)},
        {.kind = ArmyJeep,
         .belt = {{2.25f, 1.05f}, {2.18f, 1.13f}, {0.9f, 1.22f}, {-2.2f, 1.22f}, {-2.25f, 1.18f}},
         .sill = 0.42f,
         .seat = {0.15f, 0.56f},
         .cabin = {1.82f, 0.74f, -1.15f, -2.1f, 0.12f},
         .back = CarBack::Blind,
         .rearDoors = true,
         .taper = 0.06f,
         .rugged = true,
         .wheel = Painted(kKnobbly, Palette::kOlive),
         .livery = Color::Hex(0x76814F)},
        {.kind = Arena,
         .belt = {{2.15f, 0.74f}, {2.05f, 0.84f}, {1.4f, 0.92f}, {0.7f, 0.94f}, {-2.05f, 0.98f}, {-2.15f, 0.92f}},
         .sill = 0.26f,
         .seat = {-0.02f, 0.22f},
         .cabin = {1.42f, 0.18f, -0.75f, -1.4f},
         .taper = 0.1f,
         .rugged = true,
         .wheel = Painted(kKnobbly, Palette::kAccent)},
        {.kind = Gang,
         .belt = {{2.45f, 0.76f},
                  {2.38f, 0.83f},
                  {1.5f, 0.88f},
                  {0.6f, 0.88f},
                  {-0.7f, 0.87f},
                  {-1.4f, 0.94f},
                  {-2.38f, 0.9f},
                  {-2.45f, 0.84f}},
         .sill = 0.17f,
         .seat = {-0.1f, 0.16f},
         .cabin = {1.36f, 0.12f, -0.85f, -1.55f, 0.22f},
         .taper = 0.07f,
         .wheel = Painted(kRacing, Color::Hex(0xE9C46A)),
         .livery = Color::Hex(0x5B2F86)},
    };
}

}  // namespace

// The result of the search is dereferenced unchecked, so a new CarKind needs an entry in Shapes
// before it is asked for. The order of the entries does not matter. The reference stays valid
// because the static table never changes, and Coachwork relies on that by keeping it as a member.
const CarShape& ShapeOf(CarKind kind) {
    static const std::vector<CarShape> shapes = Shapes();
    return *std::ranges::find(shapes, kind, &CarShape::kind);
}

}  // namespace Corvid::Content
