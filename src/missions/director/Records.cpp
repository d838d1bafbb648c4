/*
 * Moves a theft's garage door up or down through one helper; door and gate must both be set.
 */
#include "missions/director/Records.h"

#include "missions/sales/TheftTimer.h"
#include "platform/animation/Animator.h"

namespace Corvid::Missions {

void CarTheft::DoorUp() const {
    MoveGarageDoor(*cartheft_door, *cartheft_boxGate, true);
}

void CarTheft::DoorDown() const {
    MoveGarageDoor(*cartheft_door, *cartheft_boxGate, false);
}

}  // namespace Corvid::Missions
