/*
 * Both trigger events go through Mark, which picks the component to flag by the object's tag.
 */
#include "core/character/Water.h"

#include "core/character/StatesManager.h"
#include "core/hub/Tag.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

// A person's component is sought on the collider's own object, a vehicle's on the root. Cars and
// tanks share one tag, so both types are tried.
void Mark(Object& object, bool inWater) {
    if (object.tag == Tag::kPlayer || object.tag == Tag::kHuman) {
        if (auto* person = object.Get<StatesManager>()) person->states.inWater = inWater;
    } else if (object.tag == Tag::kVehicle) {
        if (auto* car = object.Root().Get<AIVehicle>()) car->inWater = inWater;
        if (auto* tank = object.Root().Get<Tank>()) tank->inWater = inWater;
    }
}

}  // namespace

void Water::OnTriggerEnter(Collider& other) {
    Mark(other.Self(), true);
}

void Water::OnTriggerExit(Collider& other) {
    Mark(other.Self(), false);
}

}  // namespace Corvid
