#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// A police car's light bar, with the siren's source on the same object.
class PoliceLight : public Component {
public:
    Ref<Flare> blue, red;
    float speed = 3.0f;
    bool work = false;

    void LightOff();
    void LightOnOff();

private:
    void OnStart() override;
    void OnFrame() override;

    bool change = false;  ///< Blue is fading.
};

/// Blinks the sprite on its object.
class PoliceFlashingLight : public Component {
public:
    Color blue, red;

private:
    void OnStart() override;
    void OnFrame() override;

    float time = 0.0f;
    bool inBlue = false;  ///< Blue comes next.
};

}  // namespace Corvid
