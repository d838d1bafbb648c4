#pragma once

#include "platform/base/Current.h"
#include "platform/scene/LiveList.h"

namespace Platform {

class Animator;

/// The animation pass.
class Animation : public Current<Animation> {
public:
    /// Advances every live animator by this frame's time.
    void Update();

private:
    friend class Animator;

    LiveList<Animator> animators_;
};

}  // namespace Platform
