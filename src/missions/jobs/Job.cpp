/*
 * Runs the two legs of a job, from pickup to destination. Activation calls Reset, which draws both
 * spots and lets the subclass prepare its load. The first press of the action button then moves
 * the parking place and loads; the second unloads and reports the distance to the parent.
 */
#include "missions/jobs/Job.h"

#include "core/minimap/NavigationArrow.h"
#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "platform/physics/Collider.h"

namespace Corvid {
namespace {

Vec3 SpotWithin(const Object& place) {
    const Bounds bounds = place.Need<Collider>().WorldBounds();
    return {Random().Range(bounds.min.x, bounds.max.x), place.Position().y, Random().Range(bounds.min.z, bounds.max.z)};
}

}  // namespace

void Job::OnMessage(const Message& message) {
    if (message.name == "OnBtnAction") OnBtnAction();
    if (message.name == "Deactivate") Deactivate();
}

void Job::Reset() {
    loaded = false;
    // The order matters: the destination is chosen by its distance from carGetPos, and Prepare
    // puts the load at a point below the parking place, which must have moved by then.
    GetCarGetPos();
    GetCarSetPos();
    Prepare();
}

void Job::GetCarGetPos() {
    const Object& carGetPoint = *Random().Pick(containerCarGetPoints->Children());
    carGetPos = SpotWithin(carGetPoint);
    MoveStopPlace(carGetPos, carGetPoint.Rotation());
    MissionController::inst->carLine->Show(*stopPlace);
    NavigationArrow::inst->RotateOnOff(stopPlace.Get(), true);
}

void Job::GetCarSetPos() {
    const std::vector<Object*>& places = Destinations().Children();
    std::vector<Object*> farEnough = places;
    // With metersBetween at 100, a place 90 metres off is dropped (8,100 <= 10,000) and one at 110
    // is kept. If none is left, the draw falls back to all of them.
    std::erase_if(farEnough, [&](const Object* place) {
        return DistanceSquared(place->Position(), carGetPos) <= Square(metersBetween);
    });
    carSetPoint = Random().Pick(farEnough.empty() ? places : farEnough);
    carSetPos = SpotWithin(*carSetPoint);
    distance = Distance(carGetPos, carSetPos);
}

/// It forgets the car as it moves, or a second press in the same instant would count as having arrived.
void Job::MoveStopPlace(Vec3 position, Quat rotation) {
    stopPlace->SetActive(false);
    MissionController::inst->PlayerOutOfPlace();
    stopPlace->Place(position, rotation);
    stopPlace->SetActive(true);
}

void Job::OnBtnAction() {
    if (!std::exchange(loaded, true)) {
        MoveStopPlace(carSetPos, carSetPoint->Rotation());
        Load();
        return;
    }
    // Unload comes first, because MissionComplete makes the board send Deactivate, which lets go
    // of the load.
    Unload();
    Self().Parent()->Send("MissionComplete", distance);
}

}  // namespace Corvid
