#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Keeps the colliders of breakable props off, except in the one area where the player is.
class CollidersOnMap : public Component {
public:
    struct AreaMap {
        struct Plane {
            float maxX = 0.0f, minX = 0.0f, maxZ = 0.0f, minZ = 0.0f;

            bool Contains(Vec3 p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
        };

        Ref<Object> area;  ///< Its position and scale give the rectangle.
        Refs<Object> objectsOnMap;
        Refs<Collider> colliders;
        Plane planeCoord;
        bool areaEnable = false;
    };

    std::vector<AreaMap> areas;

private:
    void OnStart() override;
    void OnFrame() override;
    static void Switch(AreaMap& area, bool on);
};

/// When `work` is set, gives the CollidersOnMap on its object an area for each child, with the props that overlap it.
class OptimColHelper : public Component {
public:
    bool work = false;

private:
    void OnFrame() override;
};

}  // namespace Corvid
