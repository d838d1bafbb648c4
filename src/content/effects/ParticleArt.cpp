/*
 * Paints every particle shape into one texture of 512 by 384 pixels and cuts it into sprites, and
 * models two debris meshes. The first call to Pictures builds the texture: PaintAtlas finds the
 * cell for a point and lets that cell's painter colour it. PaintAtlas and Pictures must number the
 * cells alike, row by row, or a shape would get another's picture. The texture and the meshes are
 * made once and shared by later callers.
 */
#include "content/effects/ParticleArt.h"

#include "content/effects/Puff.h"
#include "content/kit/MeshBuilder.h"

namespace Corvid::Content {
namespace {

// Columns times rows must match the number of entries in kCells. With fewer entries the table
// still compiles, but leaves null painters for PaintAtlas to call.
constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr int kCellPixels = 128;
constexpr float kEdge = 0.06f;

// Each shape is painted on a square from -1 to 1, and keeps clear of its rim.

Color Solid(float inside, float softness = kEdge) {
    // `inside` is the distance inwards from the outline, negative outside. At the default softness
    // a point 0.03 inside gets an alpha of one half, and from 0.06 on it is opaque.
    return kWhite.WithAlpha(SmoothStep(0.0f, 1.0f, inside / softness));
}

template <int kSeed>
Color PaintPuff(Vec2 at) {
    // Each seed has its own static puff, so the lobes are laid out once and not for every pixel.
    // The fixed seed gives the same picture on each run.
    static const Puff puff = [] {
        Rng rng(kSeed);
        Puff made{.lobes = {{{}, 0.6f}}, .shadow = Color::Hex(0xB4B4BE), .softness = 0.16f};
        for (float angle = rng.Value(); angle < 2.0f * kPi; angle += rng.Range(0.75f, 1.15f)) {
            // Taking the radius off the distance puts the lobe's outer edge 0.85 to 0.96 from the
            // middle, inside the cell. A radius of 0.4 with a draw of 0.9 puts the centre at 0.5.
            const float radius = rng.Range(0.3f, 0.47f);
            made.lobes.push_back({Vec2{std::cos(angle), std::sin(angle)} * (rng.Range(0.85f, 0.96f) - radius), radius});
        }
        return made;
    }();
    return puff.At(at);
}

/// A tongue with a round foot and a curling tip, paler inside.
template <int kCurl>
Color PaintFlame(Vec2 at) {
    const float along = InverseLerp(-0.92f, 0.95f, at.y);
    // The width is zero at both foot and tip, and greatest at about 0.61 when `along` is near
    // 0.29.
    const float halfWidth = 1.75f * std::sqrt(along) * std::pow(1.0f - along, 1.25f);
    // The sideways bend grows with height, and the sign of kCurl mirrors it.
    const float inside = halfWidth - std::abs(at.x - 0.16f * kCurl * along * std::sin(along * 7.0f));
    return Lerp(Color::Hex(0xFFB890), kWhite, inside / 0.4f).WithAlpha(Solid(inside, 0.14f).a);
}

Color PaintGlow(Vec2 at) {
    // The limits are given in reverse, so alpha is full within 0.15 of the middle and gone at
    // 0.96.
    return kWhite.WithAlpha(std::pow(InverseLerp(0.96f, 0.15f, at.Length()), 1.8f));
}

Color PaintStar(Vec2 at) {
    const float angle = std::atan2(at.y, at.x);
    // The sine crosses zero seven times in a full turn, which gives seven spikes.
    const float spike = std::pow(1.0f - std::abs(std::sin(angle * 3.5f)), 1.6f);
    // The second sine makes the spikes uneven. The longest reach possible is 0.36 + 0.45 + 0.14 =
    // 0.95, still inside the cell.
    const float reach = 0.36f + spike * (0.45f + 0.14f * std::sin(angle * 3.0f));
    const float inside = reach - at.Length();
    return Lerp(kWhite, Color::Hex(0xFFC078), at.Length() * 1.5f - 0.3f)
        .WithAlpha(std::max(Solid(inside).a, 0.6f * PaintGlow(at).a));
}

Color PaintRing(Vec2 at) {
    return kWhite.WithAlpha(Solid(0.95f - at.Length()).a * Square(InverseLerp(0.55f, 0.88f, at.Length())));
}

Color PaintDrop(Vec2 at) {
    return Solid(0.9f - at.Length(), 0.3f);
}

Color PaintLeaf(Vec2 at) {
    const float inside = 0.5f * (1.0f - Square(at.y / 0.92f)) - std::abs(at.x);
    return Solid(inside).Shaded(at.x < 0.0f ? 0.8f : 1.0f);
}

/// A scrap of paper with lines of print.
Color PaintSlip(Vec2 at) {
    const float inside = std::min(0.6f - std::abs(at.x), 0.85f - std::abs(at.y));
    return Solid(inside).Shaded(inside > 0.18f && std::sin(at.y * 16.0f) > 0.3f ? 0.72f : 1.0f);
}

// The order here is the order of the cells in the texture. Entries that repeat a shape become its
// variants in Pictures.
constexpr struct {
    Shape shape;
    Color (*paint)(Vec2);
} kCells[kColumns * kRows] = {
    {Shape::Puff, PaintPuff<1>}, {Shape::Puff, PaintPuff<2>},    {Shape::Puff, PaintPuff<3>},
    {Shape::Puff, PaintPuff<4>}, {Shape::Flame, PaintFlame<-1>}, {Shape::Flame, PaintFlame<1>},
    {Shape::Glow, PaintGlow},    {Shape::Star, PaintStar},       {Shape::Ring, PaintRing},
    {Shape::Drop, PaintDrop},    {Shape::Leaf, PaintLeaf},       {Shape::Slip, PaintSlip},
};

Color PaintAtlas(Vec2 uv) {
    // `uv` must stay below 1 on both axes, or the index runs past the table. A uv of (0.3, 0.4)
    // gives cell (1.2, 1.2), so entry 5 is painted at (-0.6, -0.6).
    const Vec2 cell = Scale(uv, {kColumns, kRows});
    const Vec2 within = Vec2{Repeat(cell.x, 1.0f), Repeat(cell.y, 1.0f)} * 2.0f - Vec2{1.0f, 1.0f};
    return kCells[FloorToInt(cell.y) * kColumns + FloorToInt(cell.x)].paint(within);
}

MeshPtr Modelled(const std::function<void(MeshBuilder&)>& model) {
    MeshBuilder m;
    m.brush.jitter = 0.12f;
    model(m);
    return m.Build();
}

}  // namespace

std::vector<Sprite> Pictures(Shape shape) {
    static const TexturePtr atlas =
        Texture::Make(Bitmap::Painted(kColumns * kCellPixels, kRows * kCellPixels, PaintAtlas));
    constexpr Vec2 kCell{1.0f / kColumns, 1.0f / kRows};
    std::vector<Sprite> pictures;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec2 corner = Scale({static_cast<float>(i % kColumns), static_cast<float>(i / kColumns)}, kCell);
        if (kCells[i].shape == shape) pictures.push_back({atlas, {corner, corner + kCell}});
    }
    return pictures;
}

MeshPtr ChunkMesh() {
    static const MeshPtr mesh = Modelled([](MeshBuilder& m) {
        m.TaperedBox(kUp * -0.2f, {1.0f, 0.7f}, {0.45f, 0.3f}, 0.45f, {0.2f, 0.1f});
    });
    return mesh;
}

MeshPtr PlankMesh() {
    static const MeshPtr mesh = Modelled([](MeshBuilder& m) { m.Box(kZero, {0.2f, 0.05f, 1.0f}); });
    return mesh;
}

}  // namespace Corvid::Content
