#pragma once

#include "core/Prelude.h"

namespace Corvid {

enum class RotateAxe { X, Y, Z };

/// Spins its object about one of its own axes.
class Rotate : public Component {
public:
    RotateAxe rotateAxe = RotateAxe::Y;
    float speed = 0.0f;  ///< Tens of degrees a second.

private:
    void OnFrame() override;
};

/// Turns `object` by `degrees` about its own x (0), y (1) or z (2).
void TurnAboutAxis(Object& object, int axis, float degrees);

}  // namespace Corvid
