#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A bike's handles and seat. Its rider is the seat's child.
class BikeComponents : public Component {
public:
    struct CameraViewSetting {
        float distance = 5.0f;
        float height = 1.0f;
        float Angle = 20.0f;
    };

    Ref<Object> leftHandleTrigger, rightHandleTrigger;
    Ref<Object> sitPoint;
    CameraViewSetting cameraViewSetting;  ///< For the VehicleCamera.
};

}  // namespace Corvid
