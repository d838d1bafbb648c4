#pragma once

#include "core/Prelude.h"
#include "core/hub/Variables.h"

namespace Corvid {

/// Widens with shots and movement, and relaxes again. Sizes are canvas units.
class Crosshair : public Component {
public:
    std::shared_ptr<Vector2Variable> targetSpread;
    Vec2 maxSpread{180.0f, 180.0f};
    Vec2 defaultSpread;
    float spreadSpeed = 5.0f;
    Ref<Widget> cross;

private:
    void OnFrame() override;

    Vec2 curSpread;
};

}  // namespace Corvid
