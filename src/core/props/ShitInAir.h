#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Now and then sends something across the sky.
class ShitInAir : public Component {
public:
    struct FlyObject {
        Ref<Object> obj;
        Ref<Object> point;   ///< Where it is going.
        float speed = 0.0f;  ///< Hundreds of metres a second.
        bool rotate = true;  ///< Faces where it is going.
        bool flying = false;
    };

    float waitTime = 20.0f;  ///< Seconds between launches.
    Refs<Object> points;     ///< Round the sky.
    std::vector<FlyObject> objs;

private:
    void OnStart() override;
    void OnFrame() override;
    void Launch(FlyObject& flyer);

    float timer = 0.0f;
};

}  // namespace Corvid
