/*
 * Turns the boxes' reports into calls to the job board: each report has the whole place checked
 * again, and the car counts as parked only when every box is covered. Activation clears the boxes
 * and puts the place on the minimap; deactivation takes it off.
 */
#include "missions/jobs/StopPlace.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/jobs/MissionController.h"

namespace Corvid {

void StopPlace::OnEnable() {
    Reset();
    Minimap::Inst()->AddObject(Self(), MinimapIconKind::Destination);
}

void StopPlace::OnDisable() {
    Unmark(Self());
}

void StopPlace::OnMessage(const Message& message) {
    if (message.name == "Triggered") Triggered(message.value != 0.0f);
}

void StopPlace::Triggered(bool /*covered*/) {
    if (IsParkedIn(Self())) {
        MissionController::inst->PlayerCarInPlace(GameManager::instance->player->Root());
    } else {
        MissionController::inst->PlayerOutOfPlace();
    }
}

void StopPlace::Reset() {
    for (ParkingBox* box : Self().GetAllInChildren<ParkingBox>()) box->Reset();
}

bool StopPlace::InSameDirection() const {
    // Negative along the right axis means left: a car 2 metres to the left gives -2, and one
    // exactly in line gives false.
    return Dot(Self().Right(), GameManager::instance->player->Root().Position() - Self().Position()) < 0.0f;
}

void TriggerPlace::Report() {
    Self().Parent()->Send("Triggered", triggered ? 1.0f : 0.0f);
}

}  // namespace Corvid
