/*
 * Steps the enabled animators once, which join in OnEnable and leave in OnDisable.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/Animator.h"

namespace Platform {

void Animation::Update() {
    animators_.ForEach([](Animator& animator) { Guard(animator, [&] { animator.Update(); }); });
}

}  // namespace Platform
