#pragma once

#include <array>

#include "core/Prelude.h"

namespace Corvid {

/// On the minigun's model: the whine of its barrels.
class MinigunSound : public Component {
public:
    static constexpr float kSpinUp = 0.6f;  ///< Seconds before the first shot.

    Ref<StatesManager> sm;
    Ref<AudioSource> source;
    std::array<ClipPtr, 3> gunClips;  ///< Spin-up, loop, spin-down.
    bool mouse = false;

    /// Whether the motor is turning the barrels.
    bool IsDriven() const { return s > 0.0f; }

private:
    void OnFrame() override;
    void OnDisable() override { s = 0.0f; }
    void Play(int clip, bool loop);

    float s = 0.0f;  ///< Seconds of firing.
    bool r = false;  ///< The loop is yet to start.
};

}  // namespace Corvid
