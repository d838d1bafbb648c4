#include "content/city/scene/Materials.h"

#include "content/city/art/Atlas.h"
#include "content/kit/Palette.h"

namespace Corvid::Content::City {
namespace {

constexpr Color kLamplight = Color::Hex(0xFFBE73, 0.5f);

Bitmap SoftDisc() {
    constexpr int kSize = 64;
    Bitmap disc(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float out = Vec2{x * 2.0f / (kSize - 1) - 1.0f, y * 2.0f / (kSize - 1) - 1.0f}.Length();
            disc.At(x, y) = kWhite.WithAlpha(Square(Clamp01(1.0f - out * out)) * Lerp(1.0f, 0.4f, out));
        }
    }
    return disc;
}

}  // namespace

Materials::Materials() {
    const TexturePtr& atlas = Atlas::Get().texture;
    static const TexturePtr slabs = Texture::Make(PavingTile(), {.repeat = true});
    static const TexturePtr grain = Texture::Make(GrainTile(), {.repeat = true});
    static const TexturePtr disc = Texture::Make(SoftDisc());
    buildings = MakeMaterial({.texture = atlas, .glowColor = Palette::kWindows});
    lit = MakeMaterial({.texture = atlas});
    lace = MakeMaterial({.texture = atlas, .blend = Blend::Cutout, .twoSided = true});
    indoors = MakeMaterial({.lit = false});
    pools = MakeMaterial({.color = kLamplight, .texture = disc, .blend = Blend::Additive, .lit = false, .decal = true});
    paving = MakeMaterial({.texture = slabs});
    earth = MakeMaterial({.texture = grain});
    patches = MakeMaterial({.texture = grain, .decal = true});
    marks = MakeMaterial({.decal = true});
    props = MakeMaterial();
    signals = MakeMaterial({.lit = false});
}

}  // namespace Corvid::Content::City
