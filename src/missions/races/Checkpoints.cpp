#include "missions/races/Checkpoints.h"

#include "core/hub/GameManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/physics/Collider.h"

namespace Corvid {

void Checkpoint::OnTriggerEnter(Collider& other) {
    if (BelongsToVehicle(other) && GameManager::instance->player->IsWithin(other.Self().Root()))
        Flags().at(pointID) = true;
}

std::vector<bool>& CarPoint::Flags() const {
    return RepeatMissionManager::inst->missions_CarPoints.at(misID).mis_carpoints_points;
}

std::vector<bool>& BoatPoint::Flags() const {
    return RepeatMissionManager::inst->missions_Boat.at(misID).mis_boat_points;
}

std::vector<bool>& HeliPoint::Flags() const {
    return RepeatMissionManager::inst->missions_HeliPoints.at(misID).mis_helic_points;
}

void HeliPoint::OnFrame() {
    Self().LookAt(GameManager::instance->player->Position());
}

}  // namespace Corvid
