#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Texture.h"

namespace Platform {

enum class Blend { Opaque, Cutout, Alpha, Additive };

/// How a surface looks: its vertices' colour x palette entry x `color` x `texture`, then light, glow and fog.
struct Material {
    static constexpr int kPaletteSize = 15;

    Color color;
    TexturePtr texture;
    Vec2 textureOffset;

    /// Picked by Vertex::tint, so that one mesh serves many paints or outfits. A clear entry hides its triangles.
    std::vector<Color> palette;

    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fog = true;
    bool twoSided = false;
    bool decal = false;  ///< Lies on another surface and must win against it at any distance.
    bool onTop = false;  ///< Shows through whatever is in front of it.

    /// What a vertex with `glow` turns into as `emission` goes from 0 to 1; white stands for its own colour, unlit. An
    /// opaque material's texture scales the glow by 1 - alpha, so that one wall texture can light only its windows.
    Color glowColor;
    float emission = 0.0f;

    /// Part of the sky: its object's position counts from the camera, and everything else is in front of it.
    bool celestial = false;

    /// Level water: `texture` holds the slopes of ripples in red and green, and drifts over it by world position.
    bool water = false;

    /// "_Emission" is `emission`.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

}  // namespace Platform
