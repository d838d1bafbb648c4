#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Turns a pooled effect off a set time after each enabling.
class Deactivating : public Component {
public:
    explicit Deactivating(float seconds) : lifetime(seconds) {}

    float lifetime;  ///< Seconds of game time.

private:
    void OnEnable() override { time = 0.0f; }
    void OnFrame() override;

    float time = 0.0f;
};

}  // namespace Corvid
