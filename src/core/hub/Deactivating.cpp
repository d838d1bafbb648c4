/*
 * Adds up frame time and switches its own object off.
 */
#include "core/hub/Deactivating.h"

namespace Corvid {

void Deactivating::OnFrame() {
    // Tested before this frame's time is added, so the object goes off one frame after the total
    // reaches the lifetime.
    if (time >= lifetime) Self().SetActive(false);
    time += Time::Delta();
}

}  // namespace Corvid
