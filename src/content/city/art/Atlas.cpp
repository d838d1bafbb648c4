/*
 * Paints the shared texture of the buildings, and two separate tiles for the ground. The
 * constructor runs the Paint methods in turn; each passes its pictures to Add, which paints them
 * on an easel of their own, finds them a place on a shelf of the sheet and returns their texture
 * coordinates. The sheet is moved into the texture at the end, so nothing can be added after that.
 */
#include "content/city/art/Atlas.h"

#include <stdexcept>
#include <utility>

#include "platform/math/Rng.h"

namespace Corvid::Content::City {
namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1536;
constexpr int kMargin = 8;  ///< Pixels for which a picture's edge runs on, so that its neighbours do not bleed in.

Color Grey(float value) {
    return kWhite.Shaded(value);
}

/// Courses of blocks, every other one set off by half.
void Masonry(Easel& easel, int columns, int rows, float joint, float variety) {
    // Seeding with the column count gives the same pattern on every run.
    Rng rng(columns);
    const Vec2 block{easel.Size().x / columns, easel.Size().y / rows};
    for (int row = 0; row < rows; ++row) {
        // In a shifted course the left and right edges each cut a block in half. Both halves take
        // this one shade, so they match where the picture repeats. With a single column, as for
        // planks, the whole course has it.
        const float wrapped = 1.0f - variety * rng.Value();
        for (int column = 0; column <= columns; ++column) {
            const float shade = column % columns == 0 ? wrapped : 1.0f - variety * rng.Value();
            easel.Box((column - 0.5f * (row % 2)) * block.x, row * block.y, block.x - joint, block.y - joint,
                      Grey(shade));
        }
    }
}

}  // namespace

const Atlas& Atlas::Get() {
    static const Atlas atlas;
    return atlas;
}

// The first shelf starts with 48 pixels used, which keeps pictures and their margins off the plain
// corner.
Atlas::Atlas() : sheet_(kWidth, kHeight, kWhite), shelves_{{0, 512, 48}} {
    PaintCladdings();
    PaintBillboards();
    PaintSurfaces();
    PaintOpenings();
    PaintLace();
    PaintShops();
    // Plain faces are mapped here: they glow as a whole, if they glow at all.
    for (int i = 0; i < 32 * 32; ++i) sheet_.At(i % 32, i / 32) = kWhite.WithAlpha(0.0f);
    texture = Texture::Make(std::move(sheet_), {.drawnOnly = true});
}

Rect Atlas::Add(int width, int height, Color ground, const std::function<void(Easel&)>& paint) {
    Easel easel(width, height, ground);
    paint(easel);
    const int room = width + 2 * kMargin;
    // A shelf may be at most twice as high as the picture, to limit waste: one of 128 takes a
    // picture 64 high but not one of 32. The first that fits is used, so the order of painting
    // affects the layout.
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& s) {
        return s.height >= height && s.height <= 2 * height && s.used + room <= kWidth;
    });
    if (shelf == shelves_.end())
        shelf = shelves_.insert(shelf, {shelves_.back().y + shelves_.back().height + 2 * kMargin, height, 0});
    // A new shelf begins above the last one and its margins: after the first, at 0 + 512 + 16 =
    // 528. Running out of sheet is an exception, not a silent overlap.
    if (shelf->y + height + 2 * kMargin > kHeight) throw std::length_error("the city's atlas is full");
    // The old fill mark is where the picture's strip begins. With 48 used and a width of 128, left
    // is 56 and the mark moves to 192.
    const int left = std::exchange(shelf->used, shelf->used + room) + kMargin, bottom = shelf->y + kMargin;
    for (int y = -kMargin; y < height + kMargin; ++y) {
        for (int x = -kMargin; x < width + kMargin; ++x) {
            // Clamping repeats the nearest edge pixel through the margin on all four sides.
            sheet_.At(left + x, bottom + y) =
                easel.bitmap.At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
        }
    }
    const auto uv = [](float x, float y) { return Vec2{x / kWidth, y / kHeight}; };
    // The margin is left out of the rectangle.
    return {uv(left, bottom), uv(left + width, bottom + height)};
}

void Atlas::PaintSurfaces() {
    const auto stripes = [](int count, bool upright, float dark) {
        // Captured by value, since the painter outlives the call that sets its count and shade.
        return [=](Easel& e) {
            const float step = 128.0f / count;
            for (int i = 0; i < count; ++i) {
                upright ? e.Box((i + 0.3f) * step, 0, step * 0.4f, 128, Grey(dark))
                        : e.Box(0, i * step, 128, step, kWhite, Grey(dark));
            }
        };
    };
    louvres = Add(128, 128, kWhite, stripes(10, false, 0.68f));
    slats = Add(128, 128, kWhite, stripes(14, false, 0.84f));
    ribs = Add(128, 128, kWhite, stripes(16, true, 0.82f));
    tiles = Add(128, 128, Grey(0.76f), [](Easel& e) { Masonry(e, 14, 10, 1.6f, 0.1f); });
    bricks = Add(128, 128, Grey(0.9f), [](Easel& e) { Masonry(e, 8, 18, 1.0f, 0.14f); });
    ashlar = Add(128, 128, Grey(0.76f), [](Easel& e) { Masonry(e, 4, 8, 1.2f, 0.12f); });
    planks = Add(128, 128, Grey(0.66f), [](Easel& e) { Masonry(e, 1, 10, 1.0f, 0.16f); });
    seats = Add(128, 128, Grey(0.55f), [](Easel& e) {
        // Whole division gives the row: seat 17 is column 1 of row 1, at (9, 15.8).
        for (int i = 0; i < 16 * 10; ++i) e.Box(i % 16 * 8 + 1, i / 16 * 12.8f + 3, 6, 9, Grey(0.8f), kWhite);
    });
}

void Atlas::PaintLace() {
    // Only the middle is kept, far enough from the edges for filtering to find nothing but white.
    cloth = Add(16, 32, kWhite, [](Easel&) {}).Centre();
    const Color gap = kWhite.WithAlpha(0.0f);
    railing = Add(128, 64, gap, [](Easel& e) {
        for (const float y : {4.0f, 46.0f}) e.Box(0, y, 128, 3, kWhite);
        e.Box(0, 58, 128, 6, kWhite);
        // The first post is thicker, and none stands at the right edge, where the next repeat
        // brings its own.
        for (int i = 0; i < 12; ++i) e.Box(i * 128 / 12.0f, 0, i == 0 ? 5 : 3.4f, 60, kWhite);
    });
    pickets = Add(128, 64, gap, [](Easel& e) {
        for (const float y : {12.0f, 38.0f}) e.Box(0, y, 128, 6, Grey(0.8f));
        for (float x = 2.0f; x < 128.0f; x += 16.0f)
            e.Fill(Outline{{x, 0}, {x, 54}, {x + 5, 63}, {x + 10, 54}, {x + 10, 0}}, kWhite);
    });
    netting = Add(128, 128, gap, [](Easel& e) {
        // Starting one width to the left lets diagonals enter through the side as well; otherwise
        // half of the square would stay empty. Ten steps make up the width, so the mesh joins when
        // repeated.
        for (float x = -128.0f; x < 128.0f; x += 12.8f) {
            e.Line({x, 0}, {x + 128, 128}, 1.8f, kWhite);
            e.Line({x, 128}, {x + 128, 0}, 1.8f, kWhite);
        }
        e.Box(0, 0, 5, 128, Grey(0.8f));
        e.Box(0, 123, 128, 5, Grey(0.8f));
    });
}

Bitmap PavingTile() {
    Easel easel(256, 256, Grey(0.84f));
    // An even number of courses keeps the half-block shift alternating from one tile to the next.
    Masonry(easel, 4, 6, 1.6f, 0.07f);
    return std::move(easel.bitmap);
}

Bitmap GrainTile() {
    constexpr int kSize = 256;
    Rng rng(5);
    Bitmap tile(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Both angles make one full turn across the tile and are used only in whole multiples,
            // so opposite edges meet without a seam.
            const float u = x * 2.0f * kPi / kSize, v = y * 2.0f * kPi / kSize;
            const float broad = std::sin(u + 1.6f * std::sin(v)) * std::sin(v + 1.3f * std::sin(2.0f * u));
            const float fine =
                std::sin(5.0f * u + 2.0f * std::sin(3.0f * v)) * std::sin(6.0f * v + 2.0f * std::sin(4.0f * u));
            // The three variations add up to 0.055 at most, so the grey stays between 0.89 and 1.
            tile.At(x, y) = Grey(0.945f + 0.02f * broad + 0.01f * fine + rng.Range(-0.025f, 0.025f));
        }
    }
    return tile;
}

}  // namespace Corvid::Content::City
