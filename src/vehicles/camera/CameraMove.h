#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A plain camera that trails a boat.
class CameraMove : public Component {
public:
    Ref<Object> boat;
    Vec3 offset;
    float dist = 6.0f;

private:
    void OnLateFrame() override {
        constexpr float kResponse = 2.0f;  ///< Per second.
        const Pose pose = boat->DrawnPose();
        const Vec3 behind = pose.position - pose.Forward() * dist + offset;
        Self().SetPosition(Lerp(Self().Position(), behind, kResponse * Time::Delta()));
        Self().LookAt(pose.position);
    }
};

}  // namespace Corvid
