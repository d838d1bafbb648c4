#pragma once

#include <optional>

#include "platform/render/Renderer.h"

namespace Platform {

/// A soft dark patch on whatever is below its object, which keeps people and vehicles on the ground at every quality.
class BlobShadow : public Renderer {
public:
    /// `footprint` is the width and length in metres of what casts it.
    explicit BlobShadow(Vec2 footprint = {0.6f, 0.6f});

    Vec2 size;
    float opacity = 0.55f;         ///< At its middle.
    float reach = 4.0f;            ///< Metres above the ground at which it has faded away.
    LayerMask ground = MaskOf(0);  ///< What it falls on.

    Bounds WorldBounds() const override;

private:
    struct Surface {
        Vec3 point;
        Vec3 normal;
    };

    void OnLateFrame() override;
    void Submit(DrawList& list, const Sighting& sighting) const override;

    std::optional<Surface> below_;
};

}  // namespace Platform
