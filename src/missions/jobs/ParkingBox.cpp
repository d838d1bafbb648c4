/*
 * Keeps track of whether the player's car covers a trigger, reports only changes, and tells
 * whether a whole place is covered.
 */
#include "missions/jobs/ParkingBox.h"

#include "core/hub/GameManager.h"
#include "core/hub/Tag.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {

void ParkingBox::Cover(const Collider& other, bool covered) {
    if (triggered == covered) return;
    const AIVehicle* car = PlayerVehicleOf(other);
    if (!car || !car->Self().Get<CarComponents>()) return;

    const bool leftHandle = other.Self().tag == Tag::kLeftHandle;
    const bool rightHandle = other.Self().tag == Tag::kRightHandle;
    if (left || right ? !((left && leftHandle) || (right && rightHandle)) : leftHandle || rightHandle) return;
    // Set before the report, because the receiver may ask IsParkedIn, which reads it.
    triggered = covered;
    Report();
}

bool IsParkedIn(const Object& place) {
    // A place without boxes counts as parked in.
    return std::ranges::all_of(place.GetAllInChildren<ParkingBox>(), &ParkingBox::triggered);
}

}  // namespace Corvid
