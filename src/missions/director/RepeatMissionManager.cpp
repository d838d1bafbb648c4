/*
 * Starts, winds up and clears away missions, one at a time. StartMission picks the record list by
 * type, and Launch starts the matching routine over the record found there. Prologue clears the
 * world and resets part of the blackboard, Reveal fades in, and Finale hands the result to
 * PlayerManager. `currentMission` links these steps: Launch fills it, and UndoStaging and Finale
 * read it. StopMission ends the routines and restores the scene, while MisObjsClear separately
 * destroys the owned objects and opens a new attempt.
 */
#include "missions/director/RepeatMissionManager.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/PlayerManager.h"
#include "frontend/services/Achievements.h"
#include "frontend/services/AnalyticsEvent.h"
#include "missions/jobs/MissionController.h"
#include "missions/route/CarLine.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "population/gangs/BandManager.h"
#include "population/partner/PartnerManager.h"
#include "population/pools/CreateAI.h"
#include "population/pools/PoolerForAI.h"

namespace Corvid {
namespace {

constexpr float kFadeOutTime = 1.0f;  ///< Seconds.
constexpr float kSettleTime = 0.5f;
constexpr float kFadeInTime = 1.0f;
constexpr float kObjectiveTime = 5.0f;

/// Where the player and his car go after a mission.
using Exits = std::pair<Ref<Object>, Ref<Object>>;

Exits ExitsOf(const Missions::CarPoints& r) {
    return {r.carpoints_player_pos, r.carpoints_our_car_pos};
}
Exits ExitsOf(const Missions::HeliPoints& r) {
    return {r.helic_player_pos, r.helic_our_car_pos};
}
Exits ExitsOf(const Missions::CarTheft& r) {
    return {r.cartheft_player_pos, r.cartheft_our_car_pos};
}
Exits ExitsOf(const Missions::Trailer& r) {
    return {r.trailer_player_pos, r.trailer_our_car_pos};
}
Exits ExitsOf(const Missions::Sniper& r) {
    return {r.sniper_end_player_pos, r.sniper_end_car_pos};
}
Exits ExitsOf(const Missions::RPG& r) {
    return {r.rpg_end_player_pos, r.rpg_end_car_pos};
}
Exits ExitsOf(const Missions::KillingBandits& r) {
    return {r.bands_end_player_pos, r.bands_end_car_pos};
}

// A range record has no exits of its own; all ranges share the director's.
Exits ExitsOf(const Missions::ShootingRange&) {
    return {RepeatMissionManager::inst->end_range_player_pos, RepeatMissionManager::inst->end_range_car_pos};
}

// The trailing return type removes this overload for records without these two fields. A
// CarTheftOnPoint, for example, drops out here and converts to its base CarTheft, whose overload
// is then chosen.
template <class Record>
auto ExitsOf(const Record& r) -> decltype(Exits(r.end_player_pos, r.end_car_pos)) {
    return {r.end_player_pos, r.end_car_pos};
}

void SetAllActive(const Refs<Object>& objects, bool active) {
    for (const auto& object : objects) object->SetActive(active);
}

}  // namespace

void RepeatMissionManager::StartMission(RepeatMissions mission, int ID) {
    // A request made while a mission runs is dropped, not queued, so StopMission has to come
    // before a restart.
    if (curMission.IsRunning() || PlayerManager::inst->IsEndingPlay()) return;
    // A helicopter entry has stopped the game.
    Time::SetScale(1.0f);
    if (!Launch(mission, ID)) Log::Error("There is no mission {} with the ID {}", NameOf(mission), ID);
}

bool RepeatMissionManager::Launch(RepeatMissions mission, int ID) {
    using Type = RepeatMissions;
    using Body = RepeatMissionManager;
    switch (mission) {
        case Type::CarPoints: return Launch(mission, ID, missions_CarPoints, &Body::CarPoints);
        case Type::CarTheftOnPoint: return Launch(mission, ID, missions_CarTheft, &Body::CarTheftOnPoint);
        case Type::CarTheftUnderway: return Launch(mission, ID, missions_CarTheft_Way, &Body::CarTheftUnderway);
        case Type::ShootingRange: return Launch(mission, ID, missions_Range, &Body::ShootingRange);
        case Type::KillingBandits: return Launch(mission, ID, missions_Bands, &Body::KillingBandits);
        case Type::RPG: return Launch(mission, ID, missions_RPG, &Body::RPG);
        case Type::Sniper: return Launch(mission, ID, missions_Sniper, &Body::Sniper);
        case Type::HeliPoints: return Launch(mission, ID, missions_HeliPoints, &Body::HeliPoints);
        case Type::Trailer: return Launch(mission, ID, missions_Trailer, &Body::Trailer);
        case Type::Carmageddon: return Launch(mission, ID, missions_Carmageddon, &Body::Carmageddon);
        case Type::BattleHelic: return Launch(mission, ID, missions_BattleHelic, &Body::BattleHelic);
        case Type::Tanks: return Launch(mission, ID, missions_Tanks, &Body::Tanks);
        case Type::NightClub: return Launch(mission, ID, missions_Club, &Body::NightClub);
        case Type::Boat: return Launch(mission, ID, missions_Boat, &Body::Boat);
        case Type::TwoHelic: return Launch(mission, ID, missions_TwoHelic, &Body::TwoHelic);
        // This type has no records, so it ends as a failed launch, which StartMission logs.
        case Type::None: break;
    }
    return false;
}

template <class Record>
bool RepeatMissionManager::Launch(RepeatMissions mission, int ID, std::vector<Record>& records,
                                  Routine (RepeatMissionManager::*body)(Record&)) {
    // The record is found by its `ID`, but UndoStaging uses the same number as an index with `at`.
    // The two agree only while each record's `ID` equals its place in the list.
    const auto record = std::ranges::find_if(records, [ID](const Record& r) { return r.ID == ID; });
    if (record == records.end()) return false;

    // A retry, a refusal and the end of a loan all load the snapshot, however the player came to the mission.
    if (!second) PlayerManager::inst->MissionSave();
    MissionController::inst->MissionFailed(0.0f);
    BandManager::Instance()->Disable();
    // Props get a director only while `missionOn` is set and `missionStop` is not, so both are put
    // right before the routine can create any.
    missionOn = true;
    missionStop = false;
    const auto [playerPos, carPos] = ExitsOf(*record);
    currentMission = {mission, ID, playerPos, carPos};
    // The routine keeps a reference into the record list, so that list must not grow or shrink
    // while the mission runs.
    curMission = Start((this->*body)(*record));
    return true;
}

void RepeatMissionManager::StopMission() {
    // From here on MissionProp::Director gives null, so props can no longer score or fail the
    // mission while it is taken down. Clearing the timer flags likewise keeps OnFrame from failing
    // it.
    missionStop = true;
    timerOnDeath = timerOnSpawn = timerArenaSpawn = false;
    NavigationArrow::inst->RotateOnOff(nullptr, false);
    StopAllRoutines();
    // This reads `currentMission`, so a new mission must not be entered there before the old one
    // has been undone.
    UndoStaging();
}

/// Puts back what the running type has switched on or off in the scene.
void RepeatMissionManager::UndoStaging() {
    const int ID = currentMission.missionID;
    switch (currentMission.repeatMission) {
        case RepeatMissions::CarPoints: SetAllActive(missions_CarPoints.at(ID).carpoints_points, false); break;
        case RepeatMissions::Boat: SetAllActive(missions_Boat.at(ID).boat_points, false); break;
        case RepeatMissions::HeliPoints:
            SetAllActive(missions_HeliPoints.at(ID).helic_points, false);
            ShowHiddenScenery();
            break;
        case RepeatMissions::CarTheftOnPoint:
        case RepeatMissions::CarTheftUnderway:
            carLine->Clear();
            SetAllActive({garage, RunningTheft(ID)->cartheft_trig}, false);
            RunningTheft(ID)->DoorDown();
            break;
        case RepeatMissions::Carmageddon:
            GameManager::instance->outVeh->SetActive(true);
            arenaTimer->SetActive(false);
            PoolerForAI::instance->ClearPoolArena();
            break;
        case RepeatMissions::BattleHelic:
        case RepeatMissions::TwoHelic: SetAllActive({heliBar, heliBar2}, false); break;
        case RepeatMissions::Tanks: GameManager::instance->outTank->SetActive(true); break;
        default: break;
    }
}

void RepeatMissionManager::ShowHiddenScenery() {
    // It goes through all records, not just the running one, so MisObjsClear can call it whatever
    // the mission's type.
    for (const auto& record : missions_HeliPoints) SetAllActive(record.hiddenObjs, true);
}

Object& RepeatMissionManager::Own(Object& object) {
    missionObjects.emplace_back(object);
    // Handing the same object back lets a caller wrap the creation itself, as FireRocket does with
    // its rocket.
    return object;
}

void RepeatMissionManager::MisObjsClear() {
    // Destroyed props last until the end of the frame. Raising the number first means that they
    // already belong to a past attempt: one made in attempt 3 finds 4 here and gets no director.
    ++attempt;
    // The list is swapped out before the loop, so a DelMisObj call made meanwhile cannot change
    // what is being walked through. An entry may be null by now if its object went away earlier.
    for (const auto& object : std::exchange(missionObjects, {})) {
        if (object) object->Destroy();
    }
    ShowHiddenScenery();
}

void RepeatMissionManager::DelMisObj(Object& go) {
    // Only an object still on the list is destroyed, so a second call for it does nothing.
    if (std::erase(missionObjects, &go) > 0) go.Destroy();
}

void RepeatMissionManager::OnFrame() {
    // The check comes before the subtraction, so a timer that runs out in this frame fails the
    // mission in the next. With 0.01 s left and a frame of 0.02 s it drops to -0.01, and a routine
    // can still add time before the next check.
    if (timerOnDeath && timer <= 0.0f) PlayerManager::inst->Death(false);
    if (timerOnDeath || timerOnSpawn) timer -= Time::Delta();
    if (timerOnSpawn && timerArenaSpawn) tKit -= Time::Delta();
}

Routine RepeatMissionManager::Prologue(Crowd crowd) {
    Analytics::Send(AnalyticsEvent::OfMission(currentMission.repeatMission, "start"));
    GameManager& hub = *GameManager::instance;
    if (!second) {
        PlayerManager::inst->BlackPanel(true);
        co_await RealSeconds(kFadeOutTime);
        if (PlayerStates().curState == CharState::car) {
            hub.player->Need<DriveVehicle>().FastOut();
            if (PartnerManager::inst) PartnerManager::inst->FastOut();
        }
        PlayerManager::inst->DestroingObjects(true);
        Minimap::Inst()->RemoveAll();
    }
    hub.OffSaves();
    hub.OffMissions();
    CreateAI::inst->CreateObjects(crowd == Crowd::Stays);
    // Set only after the fade and the clearing. A start that is stopped during the fade leaves it
    // false, so the next one saves, fades and clears again.
    second = true;
    // `takeWeapon`, `timer` and `tKit` are not reset here; a routine that watches them has to do
    // so itself.
    trig = false;
    hits = counter = 0;
}

// The caller chooses the clock for both waits. The panel lifts after 0.5 seconds, and the
// objective appears 1.5 seconds after the call, once the fade is over.
Routine RepeatMissionManager::Reveal(std::string objective, Wait (*seconds)(float)) {
    co_await seconds(kSettleTime);
    PlayerManager::inst->BlackPanel(false);
    co_await seconds(kFadeInTime);
    if (!objective.empty()) PlayerManager::inst->TextMessage(kObjectiveTime, objective, true);
}

void RepeatMissionManager::Finale(int reward, const char* achievement, bool outCar) {
    // Set first, so that a prop calling FailMission from now on finds no director and cannot turn
    // a won mission into a lost one.
    missionStop = true;
    NavigationArrow::inst->RotateOnOff(nullptr, false);
    UndoStaging();
    Analytics::Send(AnalyticsEvent::OfMission(currentMission.repeatMission, "end"));
    if (achievement) Unlock(achievement);
    // `carPos` is dereferenced, so each record needs a place for the car, whereas the player's
    // place is passed on as a pointer.
    PlayerManager::inst->MissionSuccess(reward, currentMission.repeatMission, currentMission.missionID,
                                        currentMission.playerPos.Get(), *currentMission.carPos, outCar);
}

}  // namespace Corvid
