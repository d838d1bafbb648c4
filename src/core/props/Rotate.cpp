/*
 * Turns an object by frame time, so a speed of 3 gives 30 degrees a second at any frame rate.
 */
#include "core/props/Rotate.h"

namespace Corvid {

void TurnAboutAxis(Object& object, int axis, float degrees) {
    Vec3 about;
    about[axis] = 1.0f;
    object.Turn(Quat::AngleAxis(degrees, about));
}

void Rotate::OnFrame() {
    TurnAboutAxis(Self(), static_cast<int>(rotateAxe), speed * 10.0f * Time::Delta());
}

}  // namespace Corvid
