/*
 * Builds the decoration of full-window screens out of plates, rings, labels and a camera. The
 * skyline is laid down from back to front: two sky gradients, then stars, then three rows of
 * houses, which cover part of what came before. One random generator with a fixed seed passes
 * through all of it, so the city comes out the same on each call, and a draw that is added,
 * dropped or moved changes what follows it.
 */
#include "content/screens/theme/Scenery.h"

#include "content/screens/theme/Gauges.h"
#include "frontend/widgets/RotateLoad.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/Camera.h"

namespace Corvid::Content::Theme {
namespace {

constexpr int kCurtainDepth = 100;
constexpr float kHalfWidest = 1300.0f;  ///< Units from the middle that the skyline reaches.
constexpr Vec2 kWindow{6.0f, 9.0f};
constexpr Vec2 kWindowPitch{15.0f, 21.0f};

struct Row {
    Color color;
    float lowest;
    float tallest;
    float litShare;  ///< Of the windows.
};

/// From the back.
constexpr Row kRows[] = {{Color::Hex(0x4A3B66), 110.0f, 230.0f, 0.0f},
                         {Color::Hex(0x27264A), 70.0f, 180.0f, 0.08f},
                         {kNight, 40.0f, 110.0f, 0.16f}};

// Rows count down from the roof. In a house 60 wide and 110 high, x takes 10, 25 and 40 and y
// takes 14, 35, 56 and 77, which makes 12 places, each lit with the chance `litShare`.
void AddWindows(Object& house, Vec2 size, float litShare, Rng& rng) {
    for (float y = 14.0f; y < size.y - kWindowPitch.y; y += kWindowPitch.y) {
        for (float x = 10.0f; x < size.x - kWindowPitch.x; x += kWindowPitch.x) {
            if (!rng.Chance(litShare)) continue;
            Plate(house, "Window", TopLeft({x, y}, kWindow), Palette::kWindows.WithAlpha(rng.Range(0.35f, 0.9f)));
        }
    }
}

void AddRow(Object& sky, const Row& row, Rng& rng) {
    for (float x = -kHalfWidest; x < kHalfWidest;) {
        // Braces fix the order of evaluation, width before height, so the two draws do not depend
        // on the compiler.
        const Vec2 size{rng.Range(46.0f, 96.0f), rng.Range(row.lowest, row.tallest)};
        // The house is one unit wider than its step, so it laps half a unit over each side and no
        // sky shows in the seams.
        Object& house = Plate(sky, "House", Bottom(0.0f, size + Vec2{1.0f, 0.0f}, x + 0.5f * size.x), row.color).Self();
        if (rng.Chance(0.5f)) Plate(house, "Crown", Top(-13.0f, {0.55f * size.x, 14.0f}), row.color);
        if (rng.Chance(0.22f)) Plate(house, "Mast", Top(-40.0f, {3.0f, 41.0f}), row.color);
        AddWindows(house, size, row.litShare, rng);
        x += size.x;
    }
}

void AddStars(Object& sky, Rng& rng) {
    for (int i = 0; i < 70; ++i) {
        const Vec2 place{rng.Value(), rng.Range(0.45f, 1.0f)};
        const float size = rng.Range(1.5f, 3.0f);
        // Stars get fainter towards the horizon: alpha is 0.5 at the top and 0.115 at the lowest
        // height, 0.45.
        Plate(sky, "Star", Pinned(place, {}, {size, size}), kText.WithAlpha(0.7f * place.y - 0.2f), Image::kRound);
    }
}

}  // namespace

Object& Curtain(Object& parent, std::string name) {
    Object& curtain = Box(parent, std::move(name));
    // The curtain is handed back inactive, and the caller has to switch it on.
    curtain.SetActive(false);
    curtain.Need<Widget>().touchable = true;
    curtain.Add<PointerClaim>(PointerClaim::Kind::Free);
    Plate(curtain, "Ground", Fill(), kNight);

    Camera& blind = curtain.Add<Camera>();
    blind.depth = kCurtainDepth;
    // No layer passes a mask of 0, so this camera paints its backdrop and no objects.
    blind.cullingMask = 0;
    blind.backdrop = Camera::Backdrop::Color;
    blind.backdropColor = kNight;
    return curtain;
}

Object& Skyline(Object& parent) {
    constexpr Color kZenith = Color::Hex(0x0E1328), kMiddle = Color::Hex(0x252A58), kHorizon = Color::Hex(0xC9685F);
    Object& sky = Box(parent, "Skyline");
    Plate(sky, "High", Span({0.0f, 0.45f}, {1.0f, 1.0f}), kWhite).gradient = {kMiddle, kZenith};
    Plate(sky, "Low", Span({}, {1.0f, 0.45f}), kWhite).gradient = {kHorizon, kMiddle};
    Rng rng(7);
    AddStars(sky, rng);
    for (const Row& row : kRows) AddRow(sky, row, rng);
    return sky;
}

Sprite Emblem() {
    return Art("logo", 640);
}

Object& Wordmark(Object& parent, const Place& place, float size, bool stacked) {
    Object& mark = Box(parent, "Wordmark", place);
    const Style style{.font = Font::Heading, .size = size, .align = Align::Start, .tracking = 0.05f};
    // The share of the width at which the two words meet on one line. At a width of 1000 the first
    // ends at 585, aligned right, and the second starts at 625.
    constexpr float kSplit = 0.605f;
    Label(mark, "Corvid", stacked ? Span({0.0f, 0.5f}, {1.0f, 1.0f}) : Span({}, {kSplit - 0.02f, 1.0f}), "CORVID",
          stacked ? style : style.Right());
    Label(mark, "City", stacked ? Span({}, {1.0f, 0.5f}) : Span({kSplit + 0.02f, 0.0f}, {1.0f, 1.0f}), "CITY",
          style.In(kAccent));
    return mark;
}

Image& Spinner(Object& parent, const Place& place) {
    Image& wheel = Box(parent, "Spinner", Pivoted(place)).Add<Image>();
    wheel.color = kAccent.WithAlpha(0.2f);
    wheel.cornerRadius = Image::kRound;
    // `place` needs a fixed size, as sizeDelta.x is the width only when the anchors coincide; 100
    // units give a stroke of 12. The three arcs of 64 degrees leave gaps of 56.
    wheel.stroke = 0.12f * place.sizeDelta.x;
    wheel.Self().Add<RotateLoad>();
    for (const float start : {0.0f, 120.0f, 240.0f})
        Arc(wheel.Self(), "Arc", Fill(), kAccent, wheel.stroke, start, 64.0f);
    return wheel;
}

Text& MoneyPill(Object& parent, const Place& place) {
    Object& pill = Plate(parent, "Money", place, kPanel, Image::kRound).Self();
    Ring(pill, "Edge", Fill(), kRaised, 2.0f);
    Object& coin = Plate(pill, "Coin", Left(12.0f, {42.0f, 42.0f}), kMoney, Image::kRound).Self();
    Icon(coin, Fill(), Symbol::kMoney, 30.0f, kInk);
    // The coin ends at 12 + 42 = 54, so the room for the sum begins 8 units after it.
    return Label(pill, "Sum", Inset(62.0f, 0.0f, 24.0f, 0.0f), "0", kStrong.Sized(28.0f).In(kMoney).Right());
}

}  // namespace Corvid::Content::Theme
