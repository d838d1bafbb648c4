#include "vehicles/entry/CarComponents.h"

namespace Corvid {

void CarComponents::Block() {
    block = true;
    for (const Door& door : doors) door.exit->SetActive(false);
}

void CarComponents::OnFrame() {
    // A driver can be pulled out only through his own door.
    if (!block && doors.size() >= 2) doors[1].exit->SetActive(sitPoint.front()->ChildCount() == 0);
}

}  // namespace Corvid
