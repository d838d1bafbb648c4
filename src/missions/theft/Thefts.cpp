/*
 * Runs the two kinds of car theft, one with a parked car and guards, the other with a car already
 * being driven. Both place their car, then share StageTheft for the garage trigger and the
 * guidance, and RunTheft for the wait and the reward. The wait ends when the garage's inner
 * trigger sets `trig`. Losing the car is handled by its CarSafe, not here.
 */
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "missions/theft/TheftProps.h"

namespace Corvid {

Routine RepeatMissionManager::CarTheftOnPoint(Missions::CarTheftOnPoint& ct) {
    co_await Prologue(Crowd::Stays);
    const Missions::TargetPos& layout = Random().Pick(ct.cartheft_target_pos);
    Object& car = OwnVehicle(Random().Pick(ct.cartheft_targets), *layout.car_pos);
    // Drawn before the guards are placed, so that the loop can tell by his place which guard gets
    // the keys.
    const auto& keyCarriersPlace = Random().Pick(layout.bouncers_pos);
    for (const auto& place : layout.bouncers_pos) {
        Object& guard = PlaceEnemy(Random().Pick(ct.cartheft_bouncers), *place, true, true);
        if (place == keyCarriersPlace) guard.Add<DropKey>().car = car;
    }
    PutPlayerAt(*ct.cartheft_player_pos);
    StageTheft(ct, car);
    co_await RunTheft(ct, "Take a keys from a guards and steal the car", GPGSIds::achievement_mission_auto_theft_1);
}

Routine RepeatMissionManager::CarTheftUnderway(Missions::CarTheftUnderway& ct) {
    co_await Prologue(Crowd::Stays);
    PutPlayerAt(*ct.cartheft_player_pos);
    const Template& target = Random().Pick(ct.cartheft_targets);
    // This car has a driver and no guards, so there are no keys to find: the player has to catch
    // it.
    StageTheft(ct, CreateMissionCarWithDriver(target, Random().Pick(ct.cartheft_drivers)));
    co_await RunTheft(ct, "Catch up and steal the car", GPGSIds::achievement_mission_auto_theft_2);
}

void RepeatMissionManager::StageTheft(const Missions::CarTheft& ct, Object& car) {
    GameManager::instance->Fog(false);
    OwnVehicle(PlayerManager::inst->ourCar, *ct.cartheft_our_car_pos);
    car.Need<CarSafe>().ID = ct.ID;
    ct.cartheft_trig->SetActive(true);
    // The gate opens only for the car named here, so this has to be set anew for each theft.
    ct.cartheft_trig->Need<MisTheftGateTrig>().car = car;

    Minimap::Inst()->AddObject(car, MinimapIconKind::Destination);
    // The map, the arrow and the line lead to the car at first. CarSafe turns them to the garage
    // once the player drives it.
    NavigationArrow::inst->RotateOnOff(&car, true);
    carLine->Show(car);
    AudioManager::inst->MissionMusic(ct.music);
}

Routine RepeatMissionManager::RunTheft(const Missions::CarTheft& ct, std::string objective, const char* achievement) {
    co_await Reveal(objective);
    // The flag is shared with other missions, whose targets set it too. A value left over from one
    // of them would end the theft at once.
    trig = false;
    while (!trig) co_await NextFrame();
    Finale(ct.money, achievement, true);
}

const Missions::CarTheft* RepeatMissionManager::RunningTheft(int ID) const {
    // An ID is a position in the list of its own kind, so the running mission decides which list
    // is read. With neither kind running the result is null, which callers must check.
    if (currentMission.repeatMission == RepeatMissions::CarTheftOnPoint) return &missions_CarTheft.at(ID);
    if (currentMission.repeatMission == RepeatMissions::CarTheftUnderway) return &missions_CarTheft_Way.at(ID);
    return nullptr;
}

}  // namespace Corvid
