#pragma once

#include <vector>

#include "platform/render/Atmosphere.h"
#include "platform/render/frame/DrawList.h"

namespace Platform {

class RenderSystem;

/// The light and the air in one camera's picture.
struct Lighting {
    static constexpr std::size_t kMaxLamps = 4;

    struct Lamp {
        Vec3 position;
        float range;  ///< Metres.
        Color color;  ///< What it adds to white at its brightest.
        float rank;   ///< The lower, the more of the picture it lights.
    };

    Atmosphere atmosphere;
    Vec3 toSun;
    Color sunlight;                  ///< White, facing the sun.
    float hazeDistance = kInfinity;  ///< Metres at which the haze has taken half of a colour.
    bool thickFog = false;
    std::vector<Lamp> lamps;

    Lighting(const RenderSystem& system, const Camera& camera, const View& view);

    /// What white smoke or dust looks like.
    Color Average() const;

    /// Adds the halos of the lamps in view, and keeps those few that light their surroundings.
    void GatherLamps(const RenderSystem& system, DrawList& list);

    bool LampsReach(const Bounds& bounds) const;
};

}  // namespace Platform
