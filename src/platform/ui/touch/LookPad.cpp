/*
 * Adds each slide of a finger, scaled by perUnit, to two named axes as motion.
 */
#include "platform/ui/touch/LookPad.h"

#include "platform/input/InputSystem.h"

namespace Platform {

void LookPad::OnSlide(Vec2, Vec2 move) {
    InputSystem::Get().AddMotion(xAxis, move.x * perUnit);
    InputSystem::Get().AddMotion(yAxis, move.y * perUnit);
}

}  // namespace Platform
