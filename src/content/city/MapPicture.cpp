/*
 * Paints the island's map from the same street plan, lots and shore cuts that the scenery uses.
 * MapPicture lays down coast, blocks, landmarks and streets in that order, and later fills cover
 * earlier ones, so the order of calls decides what shows. The drawing functions work in metres on
 * the plan or within a lot, and Chart turns these into pixels.
 */
#include "content/city/MapPicture.h"

#include "content/city/art/Easel.h"
#include "content/city/ground/Ground.h"
#include "content/city/plan/Shore.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City {
namespace {

constexpr Color kShoal = Color::Hex(0x3486AE);
constexpr Color kRoad = Color::Hex(0xF1EEE6);
constexpr Color kMainRoad = Color::Hex(0xF7DC96);
constexpr Color kGreen = Color::Hex(0x6FA065);
constexpr Color kBeach = Color::Hex(0xE3CF9B);
constexpr Color kQuay = Color::Hex(0x8D949C);

/// By district.
constexpr Color kDistricts[] = {
    Color::Hex(0x8490A8), Color::Hex(0xB98F78), Color::Hex(0x8DAE7C), kQuay, Color::Hex(0xC4A9A0), kGreen};

/// An easel that is given points of the plan.
class Chart {
public:
    Easel easel;

    // Pixels per metre: 1536 pixels for 1536 m give 1, and a picture of 768 gives 0.5. One scale
    // serves both axes, as the area is square.
    explicit Chart(int size) : easel(size, size, kMapSea), scale_(size / kMapArea.Size().x) {}

    void Fill(const Outline& outline, Color color) { easel.Fill(Pixels(outline), color); }
    void Stroke(const Outline& line, float metres, Color color) { easel.Stroke(Pixels(line), metres * scale_, color); }

    // The outline is in the venue's own lot coordinates; it is taken by value so that it can be
    // moved onto the plan in place.
    void FillIn(Venue venue, Outline outline, Color color) {
        for (Vec2& point : outline) point = LotOf(venue).ToPlan(point);
        Fill(outline, color);
    }

private:
    Outline Pixels(Outline outline) const {
        // The area's minimum becomes pixel (0, 0), so at a scale of 1 the plan's origin lands on
        // (768, 768).
        for (Vec2& point : outline) point = (point - kMapArea.min) * scale_;
        return outline;
    }

    float scale_;
};

void DrawCoast(Chart& chart, const StreetMap& map) {
    Outline shoal, sand, grass;
    for (const ShoreCut& cut : ShoreCuts()) {
        sand.push_back(cut.WaterEdge());
        shoal.push_back(sand.back() + cut.seawards * 20.0f);
        // Grass reaches 85% of the way from the cut's top to the water where sand is 0, and only
        // 42.5% where it is 0.5. The rest stays beach.
        grass.push_back(Lerp(Plan(cut.top), sand.back(), 0.85f * (1.0f - cut.sand)));
    }
    // Each outline lies within the one before, so what remains visible is a ring of shoal and one
    // of sand.
    chart.Fill(shoal, kShoal);
    chart.Fill(sand, kBeach);
    chart.Fill(grass, kGreen);
    chart.Fill(map.Shore().plot, Color::Hex(0x5E6675));
    chart.FillIn(Venue::Docks, Extent(LotOf(Venue::Docks)), kQuay);
    chart.FillIn(Venue::Pier, Extent(LotOf(Venue::Pier)), Palette::kWood);
    chart.FillIn(Venue::Pier, Footprint(-kPierHeadHalfWidth, kPierHeadHalfWidth, kPierHead, LotOf(Venue::Pier).depth),
                 Palette::kWood);
    for (const float x : kJettyX)
        chart.FillIn(Venue::Marina, Footprint(x - 2, x + 2, 0, LotOf(Venue::Marina).depth), Palette::kWood);
}

void DrawBlock(Chart& chart, const Block& block) {
    // A canal is water from edge to edge, so its lots are not drawn.
    if (block.kind == Block::Kind::Canal) return chart.Fill(block.plot, kShoal);
    const Color ground = kDistricts[static_cast<int>(block.district)];
    // The negative inset grows the plot by 2.5 m, so that its ground runs out under the streets
    // drawn later.
    chart.Fill(Inset(block.plot, -2.5f), ground);
    for (const Lot& lot : LotsOf(block)) {
        Lot house = lot;
        // A suburban house fills only part of its lot: an 18 m wide lot shows one 12 m wide and 12
        // m deep, set 6 m along the lot.
        if (block.district == District::Suburb) house = {lot.frame * At(kForward * 6.0f), lot.width - 6.0f, 12.0f};
        chart.Fill(house.Corners(-1.0f), ground.Shaded(0.86f));
    }
}

void DrawLandmarks(Chart& chart) {
    chart.FillIn(Venue::Park, Moved(Ellipse({33, 22}, 20), kPond), kShoal);
    // The stands are a larger shape under the arena. Twice the stand depth is added to each axis,
    // which leaves one depth showing on every side.
    chart.FillIn(Venue::Stadium, Moved(RoundedRect(kArenaSize + Vec2{2, 2} * kStandDepth, 45.0f, 6), kArenaCentre),
                 Palette::kCream.Shaded(0.9f));
    chart.FillIn(Venue::Stadium, Moved(RoundedRect(kArenaSize, 28.0f, 6), kArenaCentre), Palette::kWood);
    chart.FillIn(Venue::ArmyBase, Extent(LotOf(Venue::ArmyBase)), Color::Hex(0x96966B));
    chart.FillIn(Venue::Fort, Footprint(-52, 52, 14, 88), Color::Hex(0xA39F78));
    for (const Venue square : {Venue::Plaza, Venue::ClockSquare}) {
        chart.FillIn(square, Extent(LotOf(square)), Palette::kPaving.Shaded(0.92f));
        chart.FillIn(square, Circle({0, LotOf(square).depth * 0.5f}, 6.0f), kShoal);
    }
}

}  // namespace

Bitmap MapPicture(int size) {
    const StreetMap& map = StreetMap::Get();
    Chart chart(size);
    DrawCoast(chart, map);
    for (const Block& block : map.blocks) {
        // DrawCoast has filled the shore's plot already, and a district colour here would cover
        // it.
        if (block.kind != Block::Kind::Shore) DrawBlock(chart, block);
    }
    DrawLandmarks(chart);
    // Main roads go last, so they run unbroken across the minor ones.
    for (const bool main : {false, true}) {
        for (const Street& street : map.streets) {
            if (street.kind.main == main)
                chart.Stroke(street.path.Points(), street.kind.halfWidth * 2.0f, main ? kMainRoad : kRoad);
        }
    }
    // The bitmap is a member of a local, which return would copy without the move.
    return std::move(chart.easel.bitmap);
}

}  // namespace Corvid::Content::City
