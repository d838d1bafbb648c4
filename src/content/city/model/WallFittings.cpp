/*
 * Models the details that hang on a wall, in the frame that EachWall sets: x along the wall, y up
 * and -z out towards the street. Most are flat panels or ledges at slightly different depths,
 * which decide what covers what. Glass and signs that shine go to `lit`, cut-out shapes to `lace`,
 * and most of the rest to the close take alone. Shopfront combines several of them and adds a pool
 * of light.
 */
#include "content/city/model/Fittings.h"

namespace Corvid::Content::City {

namespace {

using namespace Palette;

Outline Arch(Vec2 foot, Vec2 size) {
    const float half = size.x * 0.5f;
    Outline arch{{-half, 0}, {half, 0}};
    // Seven points, 30 degrees apart, from right to left. A size of 2 by 3 springs at 2 m and
    // peaks at 3; the height must be at least half the width.
    for (int i = 0; i <= 6; ++i)
        arch.push_back({half * std::cos(kPi * i / 6), size.y - half + half * std::sin(kPi * i / 6)});
    return Moved(arch, foot);
}

}  // namespace

void ArchedOpening(Site& site, Vec2 foot, Vec2 size, Color inside, float glow, Reach reach) {
    // The surround is 0.25 m larger than the opening and lies behind it, at 0.05 against 0.10 m,
    // so only its rim shows.
    site.close.Paint(kChalk).Polygon(AtZ(Inset(Arch(foot, size), -0.25f), -kProud), -kForward);
    site.Draw(reach, [&](MeshBuilder& m) {
        m.Paint(inside, 0.0f, glow).Polygon(AtZ(Arch(foot, size), -2.0f * kProud), -kForward);
    });
}

void Window(Site& site, Vec2 foot, Vec2 size, int style) {
    // About half of the windows stay dark. A dark one takes one draw fewer from `rng`.
    const float glow = site.rng.Chance(0.5f) ? site.rng.Range(0.7f, 1.0f) : 0.0f;
    const std::vector<Rect>& windows = Atlas::Get().windows;
    Panel(site.close.Paint(kWhite, 0.1f, glow), foot, size, windows[style % windows.size()], kProud * 1.6f);
}

void Door(Site& site, float x, Color color) {
    Ledge(site.close.Paint(kChalk), {x, 0}, {1.7f, 2.85f, 0.08f});
    // The leaf lies 0.05 m before its surround, which shows 0.175 m at each side and 0.2 m above.
    Panel(site.close.Paint(color, 0.0f, 1.0f), {x, 0}, {1.35f, 2.65f}, Atlas::Get().doors.front(), 0.08f + kProud);
}

void Shutters(Site& site, Vec2 foot, Vec2 window, Color color) {
    // One picture spans both shutters and lies behind the window, at 0.035 against 0.08 m. Beside
    // a window 1 m wide, 0.4 m shows on each side.
    Panel(site.close.Paint(color), foot + Vec2{0, 0.1f}, {window.x * 1.8f, window.y - 0.2f}, Atlas::Get().louvres,
          kProud * 0.7f);
}

void WindowBox(Site& site, Vec2 foot, float width) {
    Ledge(site.close.Paint(kBark), foot - Vec2{0, 0.25f}, {width, 0.22f, 0.3f});
    // The flowers start at the box's top edge, 0.03 m below `foot`, and spill over its sides and
    // front.
    Ledge(site.close.Paint(site.rng.Pick(kBlooms)), foot - Vec2{0, 0.03f}, {width + 0.08f, 0.2f, 0.36f});
}

void Balcony(Site& site, Vec2 foot, float width, Color slab) {
    constexpr float kDepth = 0.95f;
    Ledge(site.close.Paint(slab), foot - Vec2{0, 0.2f}, {width, 0.2f, kDepth});
    const float left = foot.x - width * 0.5f + 0.05f, right = foot.x + width * 0.5f - 0.05f, out = 0.05f - kDepth;
    const Vec3 line[] = {{left, foot.y, 0}, {left, foot.y, out}, {right, foot.y, out}, {right, foot.y, 0}};
    // Left, front and right; the side at the wall stays open.
    for (int i = 0; i < 3; ++i) Wall(site.lace.Paint(kIron), line[i], line[i + 1], 0.95f, Atlas::Get().railing, 2.0f);
}

void Awning(Site& site, Vec2 top, float width, const Rect& cloth) {
    constexpr Vec3 kOut{0, -0.55f, -1.5f}, kHem{0, -0.26f, 0};
    const Vec3 left{top.x - width * 0.5f, top.y, 0}, right = left + kRight * width;
    site.lace.Paint(kWhite).Quad(left + kOut, left, right, right + kOut, cloth);
    site.lace.Quad(left + kOut + kHem, left + kOut, right + kOut, right + kOut + kHem, cloth);
    // With a margin above, below and in front, for a camera's near plane.
    constexpr float kMargin = 0.15f;
    // The cloth and its hem drop 0.81 m, so the box is 1.11 m tall and reaches 1.65 m from the
    // wall.
    constexpr float kDrop = -(kOut + kHem).y, kReach = -kOut.z + kMargin;
    site.CameraStop({{top.x, top.y - kDrop * 0.5f, -kReach * 0.5f}, {}, {width, kDrop + 2.0f * kMargin, kReach}});
}

void HangingSign(Site& site, Vec2 bracket) {
    site.lace.Paint(kIron).Triangle({bracket.x, bracket.y, 0}, {bracket.x, bracket.y + 0.3f, 0},
                                    {bracket.x, bracket.y, -1.3f});
    const Rect emblem = site.rng.Pick(Atlas::Get().emblems);
    // One emblem for each way along the street, hung 0.75 m out under the bracket.
    for (const float turn : {90.0f, 270.0f}) {
        const auto scope = site.lit.Push(At({bracket.x, bracket.y, -0.75f}, turn));
        Panel(site.lit.Paint(kWhite, 0.0f, 1.0f), {0, -0.95f}, {0.76f, 0.95f}, emblem, 0.0f);
    }
}

void Shopfront(Site& site, float x, float width) {
    constexpr Color kJoinery[] = {Color::Hex(0x2F5D50), Color::Hex(0x8C3B3B), Color::Hex(0x2E4670), kIron, kChalk,
                                  Color::Hex(0x2B7F88)};
    constexpr float kDepth = 0.16f;
    const Atlas& atlas = Atlas::Get();
    Ledge(site.close.Paint(site.rng.Pick(kJoinery)), {x, 0}, {width, 3.9f, kDepth});
    // A front 8 m wide gets two panes of 3.85 m, with centres 1.925 m either side of `x`. The
    // minimum of one keeps a narrow front from dividing by zero.
    const int panes = std::max(1, RoundToInt(width / 3.6f));
    const float pane = (width - 0.3f) / panes;
    // Display and cloth are picked before the loop so that all panes match. The cloth is drawn
    // even without an awning, so later picks don't depend on it.
    const Rect display = site.rng.Pick(atlas.shopfronts);
    const bool awning = site.rng.Chance(0.65f);
    const Rect cloth = site.rng.Pick(atlas.awnings);
    for (int i = 0; i < panes; ++i) {
        const float middle = x + (i - (panes - 1) * 0.5f) * pane;
        Panel(site.lit.Paint(kWhite, 0.2f, 1.0f), {middle, 0.25f}, {pane - 0.3f, 2.6f}, display, kDepth + kProud);
        if (awning) Awning(site, {middle, 3.1f}, pane - 0.15f, cloth);
    }
    const Vec2 sign{std::min(width - 0.4f, 4.2f), 0.76f};
    Panel(site.lit.Paint(kWhite, 0.0f, 1.0f), {x, 3.1f}, sign, site.rng.Pick(atlas.shopSigns), kDepth + kProud);
    site.Pool({x, 0, -1.2f}, std::min(width * 0.6f, 4.5f), 0.6f);
}

}  // namespace Corvid::Content::City
