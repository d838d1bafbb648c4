/*
 * Models each part of the sky as cards or a band around the origin, with pictures computed in
 * code. Sizes are given in degrees and scaled by the radius, so a part's radius decides what it
 * covers and not how large it looks. Pictures are painted once and kept, while every call makes a
 * new mesh and material. The random generators have fixed seeds, so the same stars and clouds come
 * out each time.
 */
#include "content/sky/SkyModels.h"

#include "content/effects/Puff.h"
#include "content/kit/MeshBuilder.h"

namespace Corvid::Content {
namespace {

// Only their order matters: the larger lies behind.
constexpr float kStarRadius = 2000.0f;
constexpr float kBodyRadius = 1000.0f;
constexpr float kCloudRadius = 300.0f;
constexpr float kAfterglowRadius = 100.0f;

constexpr Rect kWhole{{0.0f, 0.0f}, {1.0f, 1.0f}};
constexpr int kCloudShapes = 4;

SkyModel Celestial(MeshPtr mesh, TexturePtr texture) {
    return {
        std::move(mesh),
        MakeMaterial(
            {.texture = std::move(texture), .blend = Blend::Alpha, .lit = false, .twoSided = true, .celestial = true})};
}

/// A picture that faces the middle; `size` is in degrees.
void AddCard(MeshBuilder& m, float yaw, float elevation, float radius, Vec2 size, const Rect& picture = kWhole) {
    // Positive pitch turns forward downwards, hence the minus to lift the card above the horizon.
    const auto scope = m.Push({kZero, Quat::Euler(-elevation, yaw, 0.0f)});
    // Arc length stands in for the chord: 20 degrees at radius 1000 gives a half of 174.5, where
    // the exact tangent would give 176.3.
    const Vec2 half = size * (0.5f * kDegToRad * radius);
    m.Quad({-half.x, -half.y, radius}, {-half.x, half.y, radius}, {half.x, half.y, radius}, {half.x, -half.y, radius},
           picture);
}

SkyModel Body(float degrees, TexturePtr picture) {
    MeshBuilder m;
    AddCard(m, 180.0f, 0.0f, kBodyRadius, {degrees, degrees});
    return Celestial(m.Build(), std::move(picture));
}

/// A disc that fills `share` of the picture's width, in a halo.
float DiscInHalo(Vec2 uv, float share, float halo) {
    // Doubled, so that it is 0 in the middle and 1 where the circle touches the picture's edges.
    const float distance = 2.0f * Distance(uv, {0.5f, 0.5f});
    // The disc's edge blends over 0.024, a little over two pixels of a 192 pixel picture. The halo
    // starts at `halo` on the rim and falls with the cube: halfway out an eighth of it is left.
    return std::max(InverseLerp(share + 0.012f, share - 0.012f, distance),
                    halo * std::pow(InverseLerp(1.0f, share, distance), 3.0f));
}

Color PaintSun(Vec2 uv) {
    const float opacity = DiscInHalo(uv, 0.24f, 0.7f);
    // Opacity also picks the colour, so the halo yellows as it thins out.
    return Lerp(Color::Hex(0xFFEDB8), Color::Hex(0xFFFFF4), opacity).WithAlpha(opacity);
}

Color PaintMoon(Vec2 uv) {
    const struct {
        Vec2 centre;
        float radius;
    } craters[] = {{{0.44f, 0.58f}, 0.055f}, {{0.58f, 0.47f}, 0.04f}, {{0.47f, 0.39f}, 0.03f}, {{0.57f, 0.61f}, 0.02f}};
    Color color = Color::Hex(0xEDF2FF);
    for (const auto& [centre, radius] : craters) {
        color = Lerp(color, Color::Hex(0xC3CDEA), InverseLerp(radius + 0.006f, radius - 0.006f, Distance(uv, centre)));
    }
    return color.WithAlpha(DiscInHalo(uv, 0.4f, 0.25f));
}

/// A heap of lobes that is highest somewhere near the middle, in a space two wide and one high.
Puff CloudShape(Rng& rng) {
    Puff puff{.shadow = Color::Hex(0xC4D3EE), .softness = 0.014f};
    const float peak = rng.Range(0.8f, 1.2f);
    for (const float row : {1.0f, 0.55f}) {
        // These limits keep the lobes inside the picture: the outermost have radii below 0.2, and
        // the highest possible top is 0.59 + 0.32 = 0.91.
        for (float x = 0.26f; x < 1.8f; x += rng.Range(0.15f, 0.21f)) {
            const float bulk = Clamp01(1.0f - std::abs(x - peak) / 0.85f);
            const float radius = Lerp(0.1f, 0.28f, bulk * row) * rng.Range(0.85f, 1.15f);
            puff.lobes.push_back({{x, 0.17f + 0.42f * bulk * row * rng.Range(0.55f, 1.0f)}, radius});
            // A second lobe low down fills the space under the raised one, so that the heap has no
            // holes at its foot.
            puff.lobes.push_back({{x, 0.16f}, radius});
        }
    }
    return puff;
}

TexturePtr CloudTexture() {
    Rng rng(11);
    std::vector<Puff> shapes;
    for (int i = 0; i < kCloudShapes; ++i) shapes.push_back(CloudShape(rng));
    return Texture::Make(Bitmap::Painted(384, 192 * kCloudShapes, [&](Vec2 uv) {
        // The shapes are stacked: a `uv.y` of 0.6 gives 2.4, which is shape 2 at a height of 0.4.
        // It relies on `uv.y` staying below 1.
        const float row = uv.y * kCloudShapes;
        const Vec2 at{uv.x * 2.0f, row - std::floor(row)};
        const Color color = shapes[FloorToInt(row)].At(at);
        // Cuts the round undersides off level. It also leaves the lowest tenth of each row empty,
        // which keeps stacked shapes apart when the texture is filtered.
        const float flatBase = SmoothStep(0.0f, 1.0f, InverseLerp(0.1f, 0.2f, at.y));
        return Lerp(Color::Hex(0xC4D3EE), color, InverseLerp(0.05f, 0.4f, at.y)).WithAlpha(color.a * flatBase);
    }));
}

Color PaintAfterglow(Vec2 uv) {
    const float offset = uv.x;
    // With the offsets that SetHour writes, the band begins to show at about 16.3 hours and is
    // full by 18.5; the next line turns it from rose to violet between about 19.2 and 21.3.
    const float dusk = InverseLerp(0.14f, 0.28f, offset);
    const Color color = Lerp(Color::Hex(0xFF9F94), Color::Hex(0x8A6CA8), InverseLerp(0.33f, 0.44f, offset));
    // The root moves the sine's peak down to a quarter of the height, and the band still fades to
    // nothing at its foot and top.
    return color.WithAlpha(0.3f * dusk * Square(std::sin(kPi * std::sqrt(uv.y))));
}

}  // namespace

SkyModel ModelSun() {
    static const TexturePtr picture = Texture::Make(Bitmap::Painted(192, 192, PaintSun));
    // The disc fills 0.24 of the card, so the sun itself is 4.8 degrees wide and the rest is halo.
    return Body(20.0f, picture);
}

SkyModel ModelMoon() {
    static const TexturePtr picture = Texture::Make(Bitmap::Painted(192, 192, PaintMoon));
    return Body(13.0f, picture);
}

SkyModel ModelStars() {
    constexpr int kStars = 520;
    static const TexturePtr spot =
        Texture::Make(Bitmap::Painted(16, 16, [](Vec2 uv) { return kWhite.WithAlpha(DiscInHalo(uv, 0.4f, 0.8f)); }));
    // The order of the draws is part of the result: one more or one fewer changes every star after
    // it.
    Rng rng(5);
    MeshBuilder m;
    for (int i = 0; i < kStars; ++i) {
        // The arcsine of an even draw spreads the stars evenly over the dome's area; even angles
        // would crowd them overhead. The least draw, 0.08, is 4.6 degrees up.
        const float elevation = std::asin(rng.Range(0.08f, 1.0f)) * kRadToDeg;
        // Cubed to make bright stars rare: a draw of 0.5 gives only 0.125.
        const float brightness = std::pow(rng.Value(), 3.0f);
        const Color color = Lerp(Color::Hex(0xC8DAFF), Color::Hex(0xFFF0D8), rng.Value());
        // Stars fade towards the horizon, to half their strength at 11 degrees.
        m.Paint(color.WithAlpha(Lerp(0.5f, 1.0f, brightness) * InverseLerp(0.0f, 22.0f, elevation)));
        AddCard(m, rng.Range(0.0f, 360.0f), elevation, kStarRadius, Vec2{1.0f, 1.0f} * Lerp(0.26f, 0.55f, brightness));
    }
    return Celestial(m.Build(), spot);
}

SkyModel ModelClouds() {
    // From the horizon upwards they come nearer: fewer, larger and more solid.
    const struct {
        int count;
        float elevation, width, opacity;
    } banks[] = {{12, 3.6f, 13.0f, 0.5f}, {9, 9.5f, 19.0f, 0.8f}, {7, 19.0f, 26.0f, 0.95f}, {4, 35.0f, 32.0f, 0.95f}};
    static const TexturePtr pictures = CloudTexture();
    Rng rng(3);
    MeshBuilder m;
    for (const auto& [count, elevation, width, opacity] : banks) {
        m.Paint(kWhite.WithAlpha(opacity));
        for (int i = 0; i < count; ++i) {
            // Each cloud strays by at most 0.7 of its slot, so neighbours never swap or coincide:
            // in the bank of four, centres stay at least 27 degrees apart.
            const float yaw = (static_cast<float>(i) + rng.Range(0.0f, 0.7f)) * 360.0f / static_cast<float>(count);
            const float size = width * rng.Range(0.65f, 1.2f);
            const auto row = static_cast<float>(rng.Range(0, kCloudShapes));
            // Starting at 1 runs the picture from right to left, which mirrors it and doubles the
            // variety of the four shapes.
            const float left = rng.Chance(0.5f) ? 0.0f : 1.0f;
            // Turning each bank by 7 times its elevation, such as 25 degrees for the lowest and
            // 245 for the highest, keeps their slots from lining up.
            AddCard(m, yaw + elevation * 7.0f, elevation * rng.Range(0.8f, 1.25f), kCloudRadius, {size, size * 0.4f},
                    {{left, row / kCloudShapes}, {1.0f - left, (row + 1.0f) / kCloudShapes}});
        }
    }
    return Celestial(m.Build(), pictures);
}

SkyModel ModelAfterglow() {
    constexpr int kSides = 16;
    constexpr float kHeight = 0.2f * kAfterglowRadius;
    static const TexturePtr hours = Texture::Make(Bitmap::Painted(64, 32, PaintAfterglow));
    const auto foot = [](int side) {
        return Quat::Yaw(360.0f * static_cast<float>(side) / kSides) * kForward * kAfterglowRadius;
    };
    MeshBuilder m;
    for (int side = 0; side < kSides; ++side) {
        // The picture has no width: the whole band shows a single column of the texture, and the
        // material's offset chooses which.
        m.Quad(foot(side), foot(side).WithY(kHeight), foot(side + 1).WithY(kHeight), foot(side + 1),
               {{0.0f, 0.0f}, {0.0f, 1.0f}});
    }
    return Celestial(m.Build(), hours);
}

}  // namespace Corvid::Content
