/*
 * Paints the atlas pictures that belong to shops and advertising: lit windows, awnings, name
 * boards and billboards. Each is drawn by a lambda that Add runs at once, so the lambdas can
 * safely refer to the loop's variables. Colours passed through Lit glow at night and the others do
 * not, which is why frames and rims are left without it. The random generator is shared between
 * the shop windows, so changing one display also changes those painted after it.
 */
#include "content/city/art/Atlas.h"
#include "content/kit/Palette.h"
#include "platform/math/Rng.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr std::string_view kShopNames[] = {
    "BAKERY", "CAFE ROOK", "BOOKS",    "FLOWERS",  "PIZZA",    "BARBER",   "GELATO", "RECORDS", "TAILOR",   "FISH BAR",
    "GROCER", "PHARMACY",  "NOODLES",  "ANTIQUES", "TOYS",     "LAUNDRY",  "BISTRO", "CAMERAS", "JEWELLER", "TEA ROOM",
    "CYCLES", "DELI",      "HARDWARE", "SHOES",    "OPTICIAN", "MAGPIE'S", "TACOS",  "GALLERY",
};
constexpr Color kBoards[] = {Color::Hex(0x24483F), Color::Hex(0x8C2F32), Color::Hex(0x243A63),
                             Color::Hex(0x2B2D36), Color::Hex(0x1F6F78), Color::Hex(0x5B3563)};
constexpr Color kWares[] = {kTerracotta, kOchre, kTeal, kChalk, kSage, kDanger, kArmour};

/// Clear, so that it shines in its own colour at night.
constexpr Color Lit(Color color) {
    return color.WithAlpha(0.0f);
}

void Shelves(Easel& e, Rng& rng) {
    for (const float y : {20.0f, 40.0f, 58.0f}) {
        e.Box(4, y - 2, 120, 2, Lit(kBark));
        for (float x = 6.0f; x < 118.0f; x += 7.0f) {
            const float height = rng.Range(6.0f, 14.0f);
            // About one place in five stays empty. Wares are at most 14 high, so the top row ends
            // at 72, below the window's crossbar at 78.
            if (rng.Chance(0.8f)) e.Box(x, y, 5.5f, height, Lit(rng.Pick(kWares)));
        }
    }
}

// The generator is not needed, but the parameter must be there for the function to pass as a
// display.
void Tables(Easel& e, Rng&) {
    for (const float x : {24.0f, 64.0f, 104.0f}) {
        e.Line({x, 92}, {x, 70}, 1, Lit(kIron));
        e.Disc({x, 68}, 5, Lit(kWindows));
        e.Box(x - 10, 30, 20, 3, Lit(kChalk));
        e.Box(x - 1, 12, 2, 18, Lit(kIron));
        // The chair is drawn twice, mirrored about the table by the sign.
        for (const float side : {-1.0f, 1.0f}) {
            e.Stroke(Outline{{x + side * 16, 38}, {x + side * 15, 22}, {x + side * 9, 22}, {x + side * 9, 12}}, 2,
                     Lit(kBrick));
        }
    }
}

void Dresses(Easel& e, Rng& rng) {
    for (const float x : {18.0f, 46.0f, 82.0f, 110.0f}) {
        e.Line({x, 12}, {x, 66}, 2, Lit(kIron));
        e.Disc({x, 69}, 4, Lit(kCream));
        e.Fill(Outline{{x - 10, 26}, {x - 4, 48}, {x - 8, 62}, {x + 8, 62}, {x + 4, 48}, {x + 10, 26}},
               Lit(rng.Pick(kWares)));
    }
}

void Produce(Easel& e, Rng& rng) {
    for (int crate = 0; crate < 10; ++crate) {
        // Ten crates stand in two rows of five. Crate 7 is column 2 of row 1, so it lies at (53,
        // 36).
        const Vec2 at{6.0f + crate % 5 * 23.5f, 14.0f + crate / 5 * 22.0f};
        const Color fruit = Lit(rng.Pick(kWares));
        for (int i = 0; i < 4; ++i) e.Disc(at + Vec2{3.5f + i * 4.8f, 9.0f + i % 2 * 2.0f}, 3.4f, fruit);
        // The crate comes after its fruit, so that its front hides their lower parts.
        e.Box(at.x, at.y, 21.5f, 8, Lit(kWood));
    }
}

// Works from back to front: the lit room, the goods, the sheen on the glass, then the frame. The
// frame covers the lowest 12 pixels, so displays should stand above that.
void ShopWindow(Easel& e, void (*display)(Easel&, Rng&), Rng& rng) {
    e.Box(0, 0, 128, 96, Lit(Color::Hex(0xA67F5E)), Lit(Color::Hex(0xFFE0A6)));
    display(e, rng);
    // Opacity is a setting of the easel and holds for all that follows, so it has to return to 1
    // before the frame is drawn.
    e.opacity = 0.14f;
    e.Box(0, 0, 128, 96, Lit(kGlass));
    for (const float x : {4.0f, 70.0f}) e.Fill(Outline{{x, 12}, {x + 16, 12}, {x + 54, 96}, {x + 38, 96}}, Lit(kWhite));
    e.opacity = 1.0f;
    // The bars are 3 wide, so these positions put one flush with each side and one in the exact
    // middle.
    for (const float x : {0.0f, 62.5f, 125.0f}) e.Box(x, 0, 3, 96, kIron);
    for (const float y : {78.0f, 93.0f}) e.Box(0, y, 128, 3, kIron);
    e.Box(0, 0, 128, 12, kIron);
}

void Crow(Easel& e, Vec2 at, float size, Color color) {
    // The points lie within -1 to 1 around the centre, so size is half the bird's width: 38 makes
    // it 76 pixels wide, inside the billboard's disc of 92.
    Outline bird{{-1.0f, -0.45f}, {-0.3f, 0.15f}, {0.15f, 0.38f},  {0.3f, 0.66f}, {0.55f, 0.7f},
                 {1.0f, 0.5f},    {0.62f, 0.42f}, {0.52f, 0.0f},   {0.2f, -0.3f}, {0.22f, -0.62f},
                 {0.05f, -0.62f}, {0.0f, -0.32f}, {-0.35f, -0.25f}};
    for (Vec2& point : bird) point = at + point * size;
    e.Fill(bird, color);
}

}  // namespace

void Atlas::PaintShops() {
    Rng rng(3);
    // Shelves is listed twice, but the generator has moved on by then, so the two windows hold
    // different goods.
    for (const auto display : {Shelves, Tables, Dresses, Produce, Shelves}) {
        shopfronts.push_back(Add(128, 96, kWhite, [&](Easel& e) { ShopWindow(e, display, rng); }));
    }
    for (const Color stripe :
         {Color::Hex(0xD8453F), Color::Hex(0x2F8F6B), kOchre, Color::Hex(0x3572B8), kTeal, kTerracotta}) {
        awnings.push_back(Add(144, 32, kChalk, [&](Easel& e) {
            // Five stripes of 16 with gaps of 16 take exactly 144 pixels, so the awning has a
            // coloured stripe at both ends.
            for (int i = 0; i < 5; ++i) e.Box(i * 32, 0, 16, 32, stripe);
        }));
    }
    for (const std::string_view name : kShopNames) {
        // The number of signs so far is the index of this one. Sign 8, TAILOR, gets board 8 % 6 =
        // 2 and, as 8 % 4 is 0, ink in kWindows. Boards and inks pair up anew after 12 signs.
        const Color board = kBoards[shopSigns.size() % std::size(kBoards)];
        const Color ink = Lit(shopSigns.size() % 4 == 0 ? kWindows : kChalk);
        // The ground is the ink made opaque. The board leaves 2 pixels of it as a rim, which does
        // not glow, while the board's alpha of one half lies between the rim and the clear
        // letters.
        shopSigns.push_back(Add(208, 40, ink.WithAlpha(1.0f), [&](Easel& e) {
            e.Box(2, 2, 204, 36, board.WithAlpha(0.5f));
            e.Write(name, {104, 20}, {180, 21}, ink);
        }));
    }
}

void Atlas::PaintBillboards() {
    constexpr struct {
        std::string_view headline, slogan;
        Color low, high, emblem;
    } kAdverts[] = {
        {"CAW COLA", "WORTH CROWING OVER", Color::Hex(0xC9303A), Color::Hex(0xF2693C), kCream},
        {"NEST EGG", "SAVINGS AND LOANS", Color::Hex(0x14655F), Color::Hex(0x3BB08F), kOchre},
        {"JAY AIR", "FLY SOUTH FOR LESS", Color::Hex(0x2456B0), Color::Hex(0x62B8EE), kChalk},
        {"ROOK FM", "ALL NIGHT ON 98", Color::Hex(0x47257A), Color::Hex(0xE0559A), kAccent},
    };
    for (const auto& advert : kAdverts) {
        // The card is chalk and opaque, so the 3 pixels left round the picture form a border that
        // stays dark at night.
        billboards.push_back(Add(320, 128, kChalk, [&](Easel& e) {
            e.Box(3, 3, 314, 122, Lit(advert.low), Lit(advert.high));
            e.Disc({60, 64}, 46, Lit(advert.emblem));
            Crow(e, {60, 62}, 38, Lit(kNight));
            e.Write(advert.headline, {212, 80}, {180, 36}, Lit(kWhite));
            e.Write(advert.slogan, {212, 36}, {184, 14}, Lit(advert.emblem));
        }));
        const Rect whole = billboards.back();
        // An emblem is a part of its billboard and takes no more room in the sheet. From 0.03 to
        // 0.345 of 320 pixels is about 10 to 110, which holds the disc from 14 to 106. Both lists
        // grow together, so an index means the same advert in each.
        emblems.push_back(
            {whole.min + Scale(whole.Size(), {0.03f, 0.0f}), whole.min + Scale(whole.Size(), {0.345f, 1.0f})});
    }
}

}  // namespace Corvid::Content::City
