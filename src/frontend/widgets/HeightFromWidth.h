#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Gives the buttons of a list their height from their width, and the list its own from theirs.
class HeightFromWidth : public Component {
public:
    static constexpr float kAspect = 0.6f;
    static constexpr float kSpacing = 1.0f;  ///< Units between buttons.

    float height = 0.0f;  ///< What the list needs besides.

private:
    void OnStart() override;
};

}  // namespace Corvid
