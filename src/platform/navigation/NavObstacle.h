#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Something fast, such as a car. Agents that are under way step out of the lane ahead of it while it moves.
class NavObstacle : public Component {
public:
    explicit NavObstacle(Vec2 footprint) : size(footprint) {}

    Vec2 size;  ///< Width and length, in metres.

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 lastPosition_;
};

}  // namespace Platform
