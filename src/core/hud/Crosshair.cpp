/*
 * Eases the crosshair towards a shared target size, which itself sinks back to the default.
 */
#include "core/hud/Crosshair.h"

#include "platform/ui/Widget.h"

namespace Corvid {

void Crosshair::OnFrame() {
    Vec2& target = targetSpread->value;
    // Only x is compared, but both axes are capped.
    if (target.x > maxSpread.x) target = maxSpread;
    cross->sizeDelta = curSpread = Lerp(curSpread, target, Time::Delta() * spreadSpeed);
    target = Lerp(target, defaultSpread, Time::Delta());
}

}  // namespace Corvid
