#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A dashboard of speed, gear and engine needle. Without a vehicle it shows nothing.
class GameUI : public Component {
public:
    struct {
        Ref<Image> tachometerNeedle;
        Ref<Text> speedText;
        Ref<Text> gearText;
    } vehicleUI;
    Ref<AIVehicle> AIVehicleComponent;

    /// Shows the vehicle that the vehicle camera follows.
    void TakeTargetVehicle();

private:
    void OnFrame() override;
};

}  // namespace Corvid
