#pragma once

#include <array>

#include "core/Prelude.h"

namespace Corvid {

/// Day and night. It stands on the sky, whose MeshRenderer's texture it slides from 0 at noon to 0.5 at midnight.
class SkyCycle : public Component {
public:
    static inline Ref<SkyCycle> instance;

    float secondsPerMinute = 0.625f;
    float maxIntensity = 1.0f;
    float minIntensity = 0.6f;
    Ref<Object> sunTilt, moonTilt;
    std::array<Ref<Object>, 2> wayPoints;  ///< The rotations at the horizon and up high.
    Ref<Light> lightSun;
    Ref<Object> stars;
    std::vector<MaterialPtr> builds;  ///< Their "_Emission" lights the windows.

    bool sun = true;  ///< It is day.

    /// The clock, from 0 to 24. The game begins at noon.
    float Hour() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void SetDay(bool day);
    void Tilt(Object& pivot, float height) const;
};

}  // namespace Corvid
