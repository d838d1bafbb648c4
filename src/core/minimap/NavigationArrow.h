#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Points from the player's view to one target, and tells how far that is.
class NavigationArrow : public Component {
public:
    static inline Ref<NavigationArrow> inst;

    Ref<Object> arrow;      ///< In front of the player's camera.
    Ref<Object> arrowGyre;  ///< In front of the chase camera.
    Ref<Object> meter;      ///< Has the Text for the distance at or below it.
    Ref<Object> target;

    void RotateOnOff(Object* t, bool on);
    bool IsOn() const { return rotate; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<Text> textMeters;
    bool rotate = false;
};

}  // namespace Corvid
