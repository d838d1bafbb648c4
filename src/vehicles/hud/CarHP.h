#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A vehicle's health bar.
class CarHP : public Component {
public:
    Ref<Image> hp;
    Ref<AIVehicle> car;

private:
    void OnFrame() override;
};

}  // namespace Corvid
