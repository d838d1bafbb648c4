/*
 * Builds the sea as one flat disc of rings round the origin and paints the ripple texture that all
 * water shares. The ripples are slopes rather than colours; the colour comes from the mesh's
 * vertices. Both materials are made on first use and then kept, and the shallows borrow the deep
 * water's texture, so it is painted only once.
 */
#include "content/sky/Sea.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

constexpr float kRings[] = {0.0f,    250.0f,  500.0f,  750.0f,   1000.0f, 1400.0f,
                            2000.0f, 3000.0f, 6000.0f, 15000.0f, 60000.0f};
constexpr int kSectors = 16;
constexpr int kWaves = 22;
// With scattered phases the 22 waves add up to a root mean square slope of about 0.21, against the
// 0.5 there is on either side of level.
constexpr float kSteepness = 0.062f;

/// The slopes of a sum of waves, each of which fits the tile a whole number of times.
TexturePtr MakeRipples() {
    struct Wave {
        Vec2 cycles;
        float phase;
    };
    Rng rng(21);
    std::vector<Wave> waves;
    for (int i = 0; i < kWaves; ++i) {
        const Vec3 way = Quat::Yaw(rng.Range(-75.0f, 75.0f)) * kForward * (2.0f + 0.6f * static_cast<float>(i));
        // Whole cycles make the pattern meet itself at the tile's edges. None rounds to (0, 0),
        // which has no direction to normalise: the shortest wave, 2 cycles at 75 degrees, still
        // has 0.52 along z, which becomes 1.
        waves.push_back({{std::round(way.x), std::round(way.z)}, rng.Value()});
    }
    const auto paint = [&](Vec2 uv) {
        // Level water is 0.5, so that slopes of either sign fit into a colour channel.
        Vec2 slope{0.5f, 0.5f};
        for (const auto& [cycles, phase] : waves) {
            slope += cycles.Normalized() * (kSteepness * std::cos(2.0f * kPi * (Dot(cycles, uv) + phase)));
        }
        return Color{slope.x, slope.y, 0.0f};
    };
    return Texture::Make(Bitmap::Painted(256, 256, paint), {.repeat = true});
}

MeshPtr SeaMesh() {
    const auto at = [](std::size_t ring, int sector) {
        // The modulo brings sector 16 back to 0, so the last sector ends on exactly the vertices
        // where the first began.
        return Quat::Yaw(360.0f * static_cast<float>(sector % kSectors) / kSectors) * kForward * kRings[ring];
    };
    MeshBuilder m;
    m.Paint(Palette::kDeepSea);
    for (int sector = 0; sector < kSectors; ++sector) {
        m.Triangle(kZero, at(1, sector), at(1, sector + 1));
        for (std::size_t ring = 1; ring + 1 < std::size(kRings); ++ring) {
            m.Quad(at(ring, sector), at(ring + 1, sector), at(ring + 1, sector + 1), at(ring, sector + 1));
        }
    }
    return m.Build();
}

}  // namespace

const MaterialPtr& WaterMaterial() {
    static const MaterialPtr material = MakeMaterial({.texture = MakeRipples(), .water = true});
    return material;
}

const MaterialPtr& ShallowsMaterial() {
    static const MaterialPtr material =
        MakeMaterial({.texture = WaterMaterial()->texture, .blend = Blend::Alpha, .decal = true, .water = true});
    return material;
}

Object& BuildSea() {
    Object& sea = Object::Create("Sea", At(kUp * kSeaLevel));
    sea.SetLayer(Camera::kBackLayer);
    sea.Add<MeshRenderer>(SeaMesh(), WaterMaterial());
    return sea;
}

}  // namespace Corvid::Content
