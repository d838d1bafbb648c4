/*
 * Paints the pictures of windows, a door, a lobby front, a clock and the repeating wall claddings
 * that go into the atlas. Colour holds the daytime look, while alpha drops towards zero where
 * glass is to glow at night. PaintCladdings fills a grid of square cells for each kind of
 * cladding, and PaintOpenings adds the single pictures. Drawing order matters throughout, because
 * later shapes cover earlier ones.
 */
#include "content/city/art/Atlas.h"
#include "content/kit/Palette.h"
#include "platform/math/Rng.h"

namespace Corvid::Content::City {
namespace {

constexpr float kCell = 32.0f;
constexpr Color kPaneLow = Color::Hex(0x415A85);
constexpr Color kPaneHigh = Color::Hex(0x94C2E4);
constexpr Color kFrame = Color::Hex(0xFBF8F0);

/// Glass that mirrors the sky; `lit` is how brightly it shines at night.
void Pane(Easel& e, float x, float y, float width, float height, float lit, float shade = 1.0f) {
    // With `lit` at 1 the alpha runs from 0.1 at the foot of the pane to 0 at its top; with `lit`
    // at 0 it stays at 1 all over.
    e.Box(x, y, width, height, kPaneLow.Shaded(shade).WithAlpha(1.0f - lit * 0.9f),
          kPaneHigh.Shaded(shade).WithAlpha(1.0f - lit));
}

void CurtainCell(Easel& e, float x, float y, float lit, float shade) {
    const Color glass = Color::Hex(0xE4F0FA).Shaded(0.45f + 0.5f * shade);
    e.Box(x, y, kCell, kCell, Color::Hex(0x8FA0B4));
    // The 0.7 margin meets that of the next cell, so the upright between two panes is 1.4 pixels
    // wide.
    e.Box(x + 0.7f, y + 1, kCell - 1.4f, 7, glass.Shaded(0.8f));
    e.Box(x + 0.7f, y + 9, kCell - 1.4f, 23, glass.Shaded(0.92f).WithAlpha(1.0f - lit * 0.85f),
          glass.WithAlpha(1.0f - lit));
}

void RibbonCell(Easel& e, float x, float y, float lit, float shade) {
    e.Box(x, y + 11, kCell, 19, Color::Hex(0x4B5870));
    // The panes cover 0.6 to 15.4 and 16.6 to 31.4, so the 1.2 gap between them recurs where two
    // cells meet.
    for (const float left : {0.6f, 16.6f}) Pane(e, x + left, y + 12, 14.8f, 16, lit, shade);
}

void OfficeCell(Easel& e, float x, float y, float lit, float shade) {
    e.Box(x + 6, y, 20, kCell, kWhite.Shaded(0.8f));
    for (const float left : {7.0f, 16.6f}) Pane(e, x + left, y + 9, 8.4f, 19, lit, shade);
}

void HouseCell(Easel& e, float x, float y, float lit, float shade) {
    e.Box(x + 8.5f, y + 6, 15, 1.5f, kWhite.Shaded(0.72f));
    for (const float left : {10.0f, 16.6f}) Pane(e, x + left, y + 9, 5.4f, 17, lit, shade);
}

void BalconyCell(Easel& e, float x, float y, float lit, float shade) {
    e.Box(x + 3, y, 26, 27, kWhite.Shaded(0.85f), kWhite.Shaded(0.68f));
    for (const float left : {5.0f, 16.5f}) Pane(e, x + left, y + 2, 10.5f, 22, lit, shade * 1.1f);
}

/// A framed window with a sill, curtains and the shadow of its reveal.
void Window(Easel& e, int columns, int rows, Color curtain) {
    constexpr Rect kGlass{{7, 11}, {57, 87}};
    const Vec2 size = kGlass.Size();
    Pane(e, kGlass.min.x, kGlass.min.y, size.x, size.y, 1.0f);
    // A faint diagonal gleam. Its zero alpha keeps the streak from dimming the glow of the glass
    // beneath.
    e.opacity = 0.16f;
    e.Fill(Outline{{7, 34}, {7, 52}, {44, 87}, {57, 87}, {57, 82}}, kWhite.WithAlpha(0.0f));
    // The curtain's own alpha serves as opacity, while 0.45 is the alpha laid down, so light still
    // shows dimly through the cloth. At 0.85 over glass of alpha 0.1 the result is 0.1 + 0.85 *
    // 0.35, about 0.4.
    e.opacity = curtain.a;
    e.Fill(Outline{{7, 11}, {7, 87}, {27, 87}, {14, 38}, {16, 11}}, curtain.WithAlpha(0.45f));
    e.Fill(Outline{{57, 11}, {57, 87}, {37, 87}, {50, 38}, {48, 11}}, curtain.WithAlpha(0.45f));
    e.opacity = 1.0f;
    for (int i = 1; i < columns; ++i) e.Box(kGlass.min.x + size.x * i / columns - 1.5f, 11, 3, size.y, kFrame);
    // The bars are shifted upwards so that the bottom panes are the tallest. Two rows put the
    // bar's middle at 11 + 76 * 1.3 / 2.1, about 58, where the glass has its middle at 49.
    for (int i = 1; i < rows; ++i)
        e.Box(7, kGlass.min.y + size.y * (i + 0.3f) / (rows + 0.1f) - 1.3f, size.x, 2.6f, kFrame);
    // Shadows go last so that they fall on frame and glass alike; opacity is still 0.4 on return.
    e.opacity = 0.4f;
    e.Box(7, 81, size.x, 6, Palette::kNight);
    e.Box(0, 0, 64, 3, Palette::kNight);
}

void Door(Easel& e) {
    e.Box(6, 0, 52, 92, kWhite.Shaded(0.6f));
    e.Box(8, 0, 48, 72, kWhite.Shaded(0.9f));
    for (const float x : {13.0f, 35.0f}) {
        for (const float y : {6.0f, 39.0f}) e.Box(x, y, 16, 27, kWhite.Shaded(0.82f), kWhite.Shaded(0.7f));
    }
    e.Disc({51, 35}, 2.0f, kWhite);
    Pane(e, 8, 75, 48, 14, 1.0f);
}

}  // namespace

void Atlas::PaintCladdings() {
    // Indexed by the same number as `claddings`, so the order must match and there must be a
    // painter for each slot.
    constexpr void (*kCells[])(Easel&, float, float, float, float) = {CurtainCell, RibbonCell, OfficeCell, HouseCell,
                                                                      BalconyCell};
    // One generator with a fixed seed runs through all kinds, so an extra draw in one changes the
    // pattern of those after it.
    Rng rng(11);
    for (std::size_t kind = 0; kind < claddings.size(); ++kind) {
        claddings[kind] = Add(kCladdingBays * kCell, kCladdingFloors * kCell, kWhite, [&](Easel& e) {
            for (int floor = 0; floor < kCladdingFloors; ++floor) {
                // Chosen once per floor, so that whole floors look busy or quiet instead of lights
                // being scattered evenly.
                const float busy = rng.Chance(0.35f) ? 0.8f : 0.3f;
                for (int bay = 0; bay < kCladdingBays; ++bay) {
                    const float lit = rng.Chance(busy) ? rng.Range(0.8f, 1.0f) : 0.0f;
                    kCells[kind](e, bay * kCell, floor * kCell, lit, rng.Range(0.88f, 1.1f));
                }
            }
        });
    }
}

void Atlas::PaintOpenings() {
    constexpr struct {
        int columns, rows;
        Color curtain;
    } kWindows[] = {{2, 2, Color::Hex(0xF2E3C6, 0.85f)},
                    {2, 3, kClear},
                    {3, 3, Color::Hex(0xFFFFFF, 0.5f)},
                    {1, 2, Color::Hex(0xE7B9A0, 0.8f)}};
    for (const auto& w : kWindows)
        windows.push_back(Add(64, 96, kFrame, [&](Easel& e) { Window(e, w.columns, w.rows, w.curtain); }));
    doors.push_back(Add(64, 96, kWhite, Door));
    lobby = Add(128, 128, Palette::kIron, [](Easel& e) {
        for (const float x : {2.0f, 44.0f, 86.0f}) {
            Pane(e, x, 6, 40, 82, 0.8f, 1.1f);
            Pane(e, x, 92, 40, 34, 0.95f, 1.2f);
        }
    });
    clock = Add(128, 128, Palette::kIron, [](Easel& e) {
        constexpr Vec2 kMiddle{64, 64};
        e.Disc(kMiddle, 62, Palette::kOchre);
        e.Disc(kMiddle, 56, Palette::kChalk.WithAlpha(0.0f));
        for (const Vec2 hour : Ellipse({1, 1}, 12, 0.0f))
            e.Line(kMiddle + hour * 43, kMiddle + hour * 50, 4, Palette::kIron);
        // The short hand points up and to the left and the long one up and to the right, which
        // reads as about ten past ten.
        e.Line(kMiddle, {40, 80}, 7, Palette::kIron);
        e.Line(kMiddle, {98, 85}, 5, Palette::kIron);
    });
}

}  // namespace Corvid::Content::City
