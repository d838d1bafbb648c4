/*
 * Links the props of a car theft through the director and the car. A dying guard drops the keys,
 * and picking them up unlocks the car. Once the player drives it, CarSafe shows the garage and
 * turns the guidance to it. The gate trigger opens the door for that car, and the sell trigger
 * sets `trig`, which ends the mission's wait.
 */
#include "missions/theft/TheftProps.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/services/AudioManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/route/CarLine.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

constexpr float kKeyScatter = 2.0f;  ///< Metres.

}  // namespace

void UnlockCar(const Object& car) {
    auto& parts = car.Need<CarComponents>();
    parts.block = false;
    for (const Door& door : parts.doors) door.exit->SetActive(true);
}

void CarSafe::OnFrame() {
    RepeatMissionManager* director = Director();
    if (remove || !director || Self().Need<AIVehicle>().vehicleStatus != VehicleStatus::Player) return;
    // Set on the first frame with the player at the wheel, so the garage is marked only once even
    // if he gets out and in again.
    remove = true;
    if (pointer) pointer->SetActive(false);
    Unmark(Self());
    Object& garage = *director->garage;
    garage.SetActive(true);
    director->carLine->Show(garage);
    NavigationArrow::inst->RotateOnOff(&garage, true);
    Minimap::Inst()->AddObject(garage, MinimapIconKind::Garage);
}

/// Wherever the player is: without the car the mission cannot be won.
void CarSafe::OnDestroy() {
    Unmark(Self());
    FailMission();
}

void MisTheftGateTrig::OnTriggerEnter(Collider& other) {
    const auto* theft = RepeatMissionManager::inst->RunningTheft(ID);
    if (!theft || car != &other.Self().Root() || !PlayerVehicleOf(other)) return;
    veh = PlayerVehicleOf(other);
    theft->DoorUp();
}

void MisTheftGateTrig::OnTriggerStay(Collider& other) {
    if (!veh) {
        // Covers a player who takes the wheel when the car is already inside, where no new entry
        // is reported.
        OnTriggerEnter(other);
    } else if (veh->vehicleStatus != VehicleStatus::Player) {
        // Forgetting the vehicle lets the branch above open the door again if he gets back in.
        veh = nullptr;
        if (const auto* theft = RepeatMissionManager::inst->RunningTheft(ID)) theft->DoorDown();
    }
}

void MisTheftSellTrig::OnTriggerEnter(Collider& other) {
    RepeatMissionManager& director = *RepeatMissionManager::inst;
    // The garage becomes active only when CarSafe has seen the player drive the car, so passing
    // here earlier does nothing.
    if (PlayerVehicleOf(other) && director.garage->IsActive()) director.trig = true;
}

void DropKey::OnDead(Fraction) {
    RepeatMissionManager* director = Director();
    if (!director) return;
    const Vec3 scatter = Random().OnSphere() * kKeyScatter;
    // The x and y of a point on the sphere become offsets on the ground: (0.6, 0.8, 0) puts the
    // keys 1.2 and 1.6 metres off, at the guard's height.
    Object& keys = Instantiate(director->cartheft_key, Self().Position() + Vec3{scatter.x, 0.0f, scatter.y});
    director->Own(keys).Need<CarKey>().car = car;
}

void CarKey::OnTriggerEnter(Collider& other) {
    // Once the keys are marked for destruction, a further contact must not play the sound again.
    if (IsDoomed() || !IsPlayer(other) || !car) return;
    AudioManager::inst->InstSource(clip, Self().Position());
    UnlockCar(*car);
    Self().Destroy();
}

}  // namespace Corvid
