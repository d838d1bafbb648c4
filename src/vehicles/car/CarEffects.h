#pragma once

#include <array>

#include "core/Prelude.h"

namespace Corvid {

/// Shows and sounds what the CarPhysics on its object does. Each of its parts may be left out.
class CarEffects : public Component {
public:
    Ref<AudioSource> engine;  ///< A loop that sounds like `enginePitchRpm` at pitch 1.
    Ref<AudioSource> tyres;   ///< A loop of squealing.
    Ref<AudioSource> crash;
    float enginePitchRpm = 2400.0f;
    float engineVolume = 1.0f;

    Refs<Light> headLights;  ///< On at night.
    Refs<Light> beams;  ///< Light the road ahead. A picture has few lamps to spare, so only the player's car gets them.
    Refs<Light> brakeLights;
    Refs<Light> reverseLights;
    std::array<Ref<ParticleSystem>, 4> tyreSmoke;  ///< In the order of the wheels.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void PoseWheels();
    void SoundEngine();
    void Squeal();
    void SwitchLights();

    Ref<CarPhysics> car_;
    std::array<float, 4> spins_{};  ///< Degrees.
    int lit_ = -1;                  ///< Which of the four kinds of lamp are on, a bit each; -1 before the first frame.
};

}  // namespace Corvid
