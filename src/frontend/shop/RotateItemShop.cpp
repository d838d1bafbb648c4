#include "frontend/shop/RotateItemShop.h"

#include "platform/input/Input.h"

namespace Corvid {

/// The angle goes back with the turntable, or the next drag would start with a jump.
void RotateItemShop::OnEnable() {
    Self().SetRotation(offset);
    lookAngle = offset.ToEuler().y;
}

void RotateItemShop::OnFrame() {
    const float mouseX = Input::Axis(kAxis);
    if (mouseX == 0.0f) return;
    lookAngle -= mouseX;
    Self().SetRotation(Quat::Yaw(lookAngle));
}

}  // namespace Corvid
