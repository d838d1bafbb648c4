/*
 * Sets the stage for a mission: it makes the cars and people, moves the player and lends him a
 * weapon. Vehicles and people come from OwnVehicle and OwnPerson, which pass each one to Own and
 * mark it to be destroyed rather than pooled; the other spawners build on these two. LendWeapon
 * and WaitOutWave are coroutines that poll shared fields once a frame, and TakeWeaponBack is the
 * counterpart of LendWeapon.
 */
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hud/AnimationWeapon.h"
#include "core/hud/WeaponUIButton.h"
#include "core/minimap/Minimap.h"
#include "core/progress/PlayerManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/theft/TheftProps.h"
#include "population/partner/PartnerManager.h"
#include "population/people/AIManager.h"
#include "population/people/MissionEnemy.h"
#include "population/pools/CreateAI.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "population/traffic/Node.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

// Metres from the player at which a car that is to be chased appears.
constexpr float kNearestQuarry = 200.0f;
constexpr float kFarthestQuarry = 500.0f;

// Null for any other weapon, and LendWeapon then waits without a prompt.
const char* PromptFor(int weaponID) {
    switch (weaponID) {
        case WeaponId::kPistol: return "Take pistol and get ready";
        case WeaponId::kAk47: return "Take AK-47 and get ready";
        case WeaponId::kSniper: return "Take sniper rifle and get ready";
        case WeaponId::kRpg: return "Take RPG and get ready";
        default: return nullptr;
    }
}

/// What a mission has made carries its marks, and must not turn up in the street later.
void KeepFromPools(const Object& object) {
    if (auto* vehicle = object.Get<AIVehicle>()) vehicle->destroyAfterCrash = true;
    if (auto* despawner = object.Get<DestroyGameObject>()) {
        despawner->destroyObject = true;
        despawner->SetEnabled(false);
    }
}

}  // namespace

Object& RepeatMissionManager::OwnVehicle(const Template& vehicle, Vec3 position, Quat rotation) {
    Object& made = Own(Instantiate(vehicle, position, rotation));
    KeepFromPools(made);
    return made;
}

Object& RepeatMissionManager::OwnPerson(const Template& person, const Object& place) {
    Object& made = Own(InstantiateAt(person, place));
    KeepFromPools(made);
    return made;
}

/// With the hired partner beside him.
void RepeatMissionManager::PutPlayerAt(const Object& place) {
    GameManager::instance->TeleportPlayer(place);
    if (PartnerManager::inst) PartnerManager::inst->WarpPartner();
}

/// Without the partner.
void RepeatMissionManager::PutPlayerIn(DriveVehicle::Vehicle kind, const Template& vehicle, const Object& place) {
    if (PartnerManager::inst) PartnerManager::inst->RemovePartner(false);
    GameManager::instance->TeleportPlayer(place);
    GameManager::instance->player->Need<DriveVehicle>().FastIn(kind, OwnVehicle(vehicle, place));
}

Object& RepeatMissionManager::PlaceEnemy(const Template& person, const Object& place, bool fear, bool drop) {
    Object& enemy = OwnPerson(person, place);
    enemy.Need<AIManager>().InitMission({.fear = fear, .drop = drop});
    Minimap::Inst()->AddObject(enemy, MinimapIconKind::Enemy);
    return enemy;
}

// The actor is made at the car's own position and only then put on the seat; PutOnSeat and
// InitMission must get the same index. Unlike PlaceEnemy, this strips a MissionEnemy component and
// adds no minimap icon.
void RepeatMissionManager::SeatActor(const Template& person, Object& car, int sit, bool drop) {
    Object& actor = OwnPerson(person, car);
    if (auto* watcher = actor.Get<MissionEnemy>()) {
        watcher->SetEnabled(false);
        watcher->Destroy();
    }
    PutOnSeat(actor, car, sit);
    actor.Need<AIManager>().InitMission({.car = &car, .sit = sit, .drop = drop});
}

// Needs at least two points: the car appears just above the first and faces the second, which is
// also its first target. A template is drawn for each seat separately, so the same one can turn up
// twice.
Object& RepeatMissionManager::CreateMissionCarWithBandits(const Template& car, const std::vector<Template>& driver,
                                                          const Refs<Object>& pos, bool agr, bool drop) {
    const Vec3 start = pos.at(0)->Position();
    Object& made = OwnVehicle(car, start + kUp, Quat::Yaw(YawOf(pos.at(1)->Position() - start)));
    auto& brain = made.Need<AIVehicle>();
    brain.Init();
    brain.missionMove = true;
    brain.missionPoints = pos;
    brain.currentPoint = 1;
    brain.nextNode = pos[1];
    brain.agression = agr;
    if (agr) Minimap::Inst()->AddObject(made, MinimapIconKind::Enemy);

    const auto seats = std::ssize(made.Need<CarComponents>().sitPoint);
    for (int sit = 0; sit < seats; ++sit) SeatActor(Random().Pick(driver), made, sit, drop);
    UnlockCar(made);
    return made;
}

Object& RepeatMissionManager::CreateMissionCarWithDriver(const Template& car, const Template& driver) {
    // NodeDis works on squared metres, so 200 and 500 go in as 40,000 and 250,000.
    Node& node = NodeDis(Square(kNearestQuarry), Square(kFarthestQuarry));
    Object& made = OwnVehicle(car, node.Self());
    made.Need<AIVehicle>().EnterRoad(node);
    made.Need<AIVehicle>().Init();
    SeatActor(driver, made, 0, false);
    UnlockCar(made);
    return made;
}

// Both limits are squared distances. When no node lies between them, one is drawn from all nodes,
// whatever its distance.
Node& RepeatMissionManager::NodeDis(float minD, float maxD) const {
    const std::vector<Node*> candidates = CreateAI::inst->NodesBetween(minD, maxD);
    return candidates.empty() ? *Random().Pick(CreateAI::inst->nodes) : *Random().Pick(candidates);
}

Routine RepeatMissionManager::LendWeapon(int weaponID, int magazines, Ref<Object> button, float messageSeconds) {
    PlayerManager::inst->GiveWeaponForTime(weaponID, magazines);
    // Cleared before the wait, or a true left from an earlier loan would end it at once.
    takeWeapon = false;
    if (!button->Get<WaitTakeWeapon>()) button->Add<WaitTakeWeapon>();
    co_await GameSeconds(1.0f);

    // A player who takes the weapon within the first second sees no prompt.
    if (const char* prompt = PromptFor(weaponID); prompt && !takeWeapon) {
        PlayerManager::inst->TextMessage(messageSeconds, prompt, true);
        AnimationWeapon::inst->OpenFor(weaponID);
    }
    while (!takeWeapon) co_await NextFrame();
}

void RepeatMissionManager::TakeWeaponBack() {
    PlayerStates().EquipRuntimeWeapon(WeaponId::kFists);
    AnimationWeapon::inst->ReInit();
    PlayerManager::inst->Init(false, true);
    // That has cleared it, but the shop stays shut until the success is over.
    missionOn = true;
}

int RepeatMissionManager::DrawOther(int count, int last) {
    // With no last draw, or fewer than two choices, there is nothing to avoid. Otherwise a step of
    // 1 to count - 1 goes round the circle and can't land on last: with count 5 and last 3, a step
    // of 1 gives 4 and a step of 4 gives 7 % 5 = 2.
    if (last < 0 || count < 2) return Random().Range(0, count);
    return (last + Random().Range(1, count)) % count;
}

// Ends when the timer runs out, or earlier once trig is set and hits exceeds wave: for wave 2 that
// means 3 hits. The loop only reads these fields, so they have to change while it is suspended.
Routine RepeatMissionManager::WaitOutWave(float seconds, int wave) {
    timer = seconds;
    timerOnSpawn = true;
    while (timer > 0.0f && (!trig || hits <= wave)) co_await NextFrame();
    trig = timerOnSpawn = false;
}

}  // namespace Corvid
