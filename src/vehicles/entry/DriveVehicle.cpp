/*
 * Binds the player to a vehicle, runs its sequence frame by frame and lets go of it again.
 * OnTriggerStay offers a get-in button and, once the request flag is set, BindByHandle picks the
 * binder for the vehicle's kind. The binder stores the vehicle's parts and raises one gettingOn
 * flag, by which RunSequence chooses what to run in each frame. While such a flag is up no other
 * handle is considered, until Unbind clears them all. OnLateFrame puts him out of a vehicle that
 * was lost during the frame.
 */
#include "vehicles/entry/DriveVehicle.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/sales/PoliceStationManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scenes.h"
#include "population/police/PoliceLight.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/car/CarPhysics.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/craft/TankController.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/entry/CarEnable.h"
#include "vehicles/entry/SeatMoves.h"

namespace Corvid {
namespace {

// Ties handle tags to a hub button and a request flag. The flag is held by reference, so each look
// at it reads the current value. Kinds with one tag leave the second entry empty, which is why
// OnTriggerStay turns untagged colliders away before it searches.
struct HandleKind {
    std::array<std::string_view, 2> tags;
    Ref<Object> GameManager::*button;
    const bool& requested;
};

const HandleKind kHandles[] = {
    {{Tag::kLeftHandle, Tag::kRightHandle}, &GameManager::getInVehicle, GameManager::driving},
    {{Tag::kHelicHandle}, &GameManager::getInHelic, GameManager::helicFlying},
    {{Tag::kTankHandle}, &GameManager::getInTank, GameManager::tank},
    {{Tag::kBoatHandle}, &GameManager::getInBoat, GameManager::boat},
};

/// A get-in button lasts only while it is renewed. An exit hook would not do: a handle that is switched off sends none.
constexpr int kOfferSteps = 2;

// Metres that the player may walk from a vehicle that he has used before it is cleared away.
constexpr float kCarKeepDistance = 150.0f;
constexpr float kBikeKeepDistance = 100.0f;

/// The door of a car that lies on its side opens into the ground.
void LiftOutOfGround(Object& person) {
    constexpr float kDeepest = 1.8f;
    // Starts 1.8 m above him and ends at his feet, so it only meets ground that he is buried in.
    // With the surface 0.6 m above his feet it hits after 1.2 m and he is raised by 0.6 m; on open
    // ground he stays put.
    const auto ground = Physics::Raycast(person.Position() + kUp * kDeepest, -kUp, kDeepest, MaskOf(Layer::kScenery));
    if (ground) person.SetPosition(ground->point);
}

/// Parked against a wall, the door opens into the building: he comes out on the other side, or failing that on top.
void KeepOutOfWalls(Object& person) {
    constexpr float kAboveAnyRoof = 3.2f;
    // Finds the vehicle only while he is still its child; once detached, he would be his own root.
    const Object& vehicle = person.Root();
    const auto isWalledOff = [&](Vec3 place) {
        const Vec3 way = place - vehicle.Position();
        return Physics::Raycast(vehicle.Position() + kUp, way, way.Length(), MaskOf(Layer::kScenery)).has_value();
    };
    if (!isWalledOff(person.Position())) return;
    // Mirrors his place across the vehicle's length: an exit at local (-1.2, 0, 0.3) becomes (1.2,
    // 0, 0.3).
    const Vec3 opposite = vehicle.ToWorld(Scale(vehicle.ToLocal(person.Position()), {-1.0f, 1.0f, 1.0f}));
    person.SetPosition(isWalledOff(opposite) ? vehicle.Position() + kUp * kAboveAnyRoof : opposite);
}

void KeepWithin(const Object& vehicle, float distance) {
    auto* despawner = vehicle.Get<DestroyGameObject>();
    if (!despawner) return;
    despawner->SetEnabled(true);
    // Holds a squared distance: 150 m is stored as 22500.
    despawner->dis = Square(distance);
}

}  // namespace

void DriveVehicle::OnCreate() {
    states_ = Self().Need<StatesManager>();
    animator_ = Self().GetInChildren<Animator>();
    LoadDistance();
}

void DriveVehicle::OnFrame() {
    // A lost vehicle gets no further sequence step, because its parts may be gone; OnLateFrame
    // then takes him out.
    if (!IsVehicleLost()) RunSequence();
    CountDistance();
}

void DriveVehicle::RunSequence() {
    if (gettingOnCar) return GetinCar();
    if (gettingOnBike) return GetinBike();
    if (gettingOnHeli) return GetInHeli();
    if (gettingOnTank) return GetInTank();
    if (gettingOnBoat) GetInBoat();
}

// Late, to see what the whole frame did to the vehicle while there is still time to get out of it.
void DriveVehicle::OnLateFrame() {
    // Covers a car or bike that dies while he is halfway in or out. He is detached before he dies,
    // and clearing gettingIntoOut keeps this from repeating in the next frame.
    if (gettingIntoOut && m_AIVehicle && m_AIVehicle->dead) {
        Self().SetParent(nullptr);
        states_->DeathInVehicle(Fraction::Enemy);
        gettingIntoOut = false;
    }
    if (IsVehicleLost()) FastOut();
    PlaceTankAim();
}

void DriveVehicle::OnDisable() {
    // A vehicle that is switched off takes whoever sits in it along.
    if (!Scenes::IsUnloading() && Self().IsActiveSelf() && IsVehicleLost()) FastOut();
}

bool DriveVehicle::IsVehicleLost() const {
    // The sequence test comes first because vehicle_ is also null on foot, which would otherwise
    // count as a loss in every frame.
    return IsInSequence() && (!vehicle_ || !vehicle_->IsActive() || vehicle_->IsDoomed());
}

void DriveVehicle::OnStep() {
    static_assert(std::size(kHandles) == kHandleKinds);
    for (std::size_t kind = 0; kind < kHandleKinds; ++kind) {
        // An offer of 2 drops to 1 and is set back to 2 while he stays in the trigger. Two steps
        // without contact bring it to 0 and hide the button.
        if (offers_[kind] > 0 && --offers_[kind] == 0)
            ((*GameManager::instance).*kHandles[kind].button)->SetActive(false);
    }
    if (gettingOnHeli) SendHeliKeys();
}

void DriveVehicle::OnTriggerStay(Collider& other) {
    Object& handle = other.Self();
    if (handle.tag.empty() || IsInSequence() || states_->states.isDead) return;
    for (std::size_t kind = 0; kind < kHandleKinds; ++kind) {
        const auto& [tags, button, requested] = kHandles[kind];
        if (std::ranges::find(tags, handle.tag) == tags.end()) continue;
        // Binding raises a gettingOn flag, so the next line hides the button at once; if nothing
        // was bound, it stays up.
        if (requested) BindByHandle(handle, handle.Root());
        ((*GameManager::instance).*button)->SetActive(!IsInSequence());
        offers_[kind] = kOfferSteps;
    }
}

void DriveVehicle::BindByHandle(const Object& handle, Object& root) {
    if (root.Get<HelicopterController>()) return BindHeli(root);
    if (root.Get<BoatController>()) return BindBoat(root);
    if (root.Get<Tank>()) {
        Unmark(root);
        return BindTank(root);
    }
    isLeftDoor_ = handle.tag == Tag::kLeftHandle;
    // Woken before binding, so that the parts BindCar stores are already running.
    if (auto* dormant = root.Get<CarEnable>()) dormant->Enable();
    if (root.Get<CarComponents>()) {
        if (root.Get<PoliceCarForSale>()) PoliceStationManager::instante->TargetUp(true);
        BindCar(root);
        KeepWithin(root, kCarKeepDistance);
    } else if (root.Get<BikeComponents>()) {
        BindBike(root);
        KeepWithin(root, kBikeKeepDistance);
    }
}

void DriveVehicle::BindCar(Object& car) {
    vehicle_ = car;
    carComponents = car.Need<CarComponents>();
    m_AIVehicle = car.Need<AIVehicle>();
    m_CarControl = car.Need<CarPhysics>();
    // A car with a single door has no right-hand entry, so its handle counts as the left one. This
    // is settled before EntryDoor is asked. The list needs at least one door, as front() is
    // undefined on an empty one.
    isLeftDoor_ = isLeftDoor_ || carComponents->doors.size() < 2;
    handleTrigger_ = EntryDoor().exit;
    leftHandle_ = carComponents->doors.front().exit;
    sitPoint_ = carComponents->sitPoint.front();
    pl_ = carComponents->policeLight;
    // Cars without a police light leave pl_ null, which also hides the siren button.
    migalkaBtn->SetActive(bool(pl_));
    gettingOnCar = true;
    lastPosition_ = Self().Position();
}

void DriveVehicle::BindBike(Object& bike) {
    vehicle_ = bike;
    bikeComponents = bike.Need<BikeComponents>();
    m_AIVehicle = bike.Need<AIVehicle>();
    leftHandle_ = bikeComponents->leftHandleTrigger;
    handleTrigger_ = isLeftDoor_ ? leftHandle_ : bikeComponents->rightHandleTrigger;
    sitPoint_ = bikeComponents->sitPoint;
    gettingOnBike = true;
    lastPosition_ = Self().Position();
}

void DriveVehicle::BindHeli(Object& heli) {
    vehicle_ = heli;
    m_HelicControl = heli.Need<HelicopterController>();
    m_HelicControl->DriveVehicle = this;
    handleTrigger_ = m_HelicControl->exitPoint;
    sitPoint_ = m_HelicControl->sitPoint;
    gettingOnHeli = true;
    GameManager::instance->heliCont = m_HelicControl;
}

void DriveVehicle::BindTank(Object& tank) {
    vehicle_ = tank;
    m_tankControl = tank.Need<Tank>();
    // The tank reaches its driver through this link, to put him out under water and to kill him
    // when it blows up.
    m_tankControl->DriveVehicle = this;
    handleTrigger_ = m_tankControl->exitPoint;
    sitPoint_ = m_tankControl->sitPoint;
    gettingOnTank = true;
}

void DriveVehicle::BindBoat(Object& boat) {
    vehicle_ = boat;
    m_boatControl = boat.Need<BoatController>();
    // No exit point is stored for a boat, so handleTrigger_ stays null as Unbind left it.
    sitPoint_ = m_boatControl->sit;
    gettingOnBoat = true;
}

/// Lets go of everything, so that nothing later acts on a vehicle that has since gone back into the traffic.
void DriveVehicle::Unbind() {
    // Cut before m_tankControl is cleared below, as that is the way to the tank. An abandoned tank
    // that sinks would otherwise still call FastOut on him.
    if (m_tankControl) m_tankControl->DriveVehicle = nullptr;
    Self().Need<TankController>().TargetTank = nullptr;
    migalkaBtn->SetActive(false);
    vehicle_ = sitPoint_ = handleTrigger_ = leftHandle_ = nullptr;
    carComponents = nullptr;
    bikeComponents = nullptr;
    m_AIVehicle = nullptr;
    m_CarControl = nullptr;
    m_HelicControl = nullptr;
    m_tankControl = nullptr;
    m_boatControl = nullptr;
    pl_ = nullptr;

    // A death outlasts the unbinding, because the statuses stay frozen until Init.
    if (playerCarStatus != PlayerCarStatus::Dead) SetStatuses(false);
    gettingOnCar = gettingOnBike = gettingOnHeli = gettingOnTank = gettingOnBoat = false;
    gettingIntoOut = waitOut_ = false;
    walkUpTime_ = blackTime_ = 0.0f;
    ShowFade(false);
}

void DriveVehicle::ComponentsStatus(bool active) {
    states_->SetOnFoot(active);
}

void DriveVehicle::LightOffOn() {
    if (pl_) pl_->LightOnOff();
}

bool DriveVehicle::SirenOn() const {
    return pl_ && pl_->work;
}

void DriveVehicle::PutSirenAway() {
    if (pl_) pl_->LightOff();
    // With pl_ gone, LightOffOn does nothing and SirenOn is false, even though he may still be
    // bound to the car.
    pl_ = nullptr;
    migalkaBtn->SetActive(false);
}

void DriveVehicle::Play(CarMove move) {
    animator_->SetBool(kDriveCar, true);
    // The enum's number goes straight to the animator: OpenLeft is 1, OpenRight 7 and Pull 10.
    // Inserting or reordering moves would select other animations.
    PlaySeatMove(*animator_, "CarStatus", static_cast<float>(move), "Drive Car");
}

void DriveVehicle::Play(BikeMove move) {
    animator_->SetBool(kDriveBike, true);
    PlaySeatMove(*animator_, "BikeStatus", static_cast<float>(move), "Drive Bike");
}

float DriveVehicle::LayerTime() const {
    return animator_->NormalizedTime(kDrivingLayer);
}

void DriveVehicle::TakeSeat() {
    ComponentsStatus(false);
    // Being the seat's child marks him as its occupant: KillDriver looks for him there, and
    // CarComponents counts the driver's seat as taken.
    Self().SetParent(sitPoint_.Get());
    Self().PlaceAt(*sitPoint_);
    lastPosition_ = Self().Position();
}

void DriveVehicle::StandUpAt(const Object* exit) {
    if (exit) Self().PlaceAt(*exit);
    if (Self().Parent()) {
        // Out of the wall first: in a car that leans over, the far side can lie under the ground.
        KeepOutOfWalls(Self());
        LiftOutOfGround(Self());
    }
    // Detached only after both corrections, since KeepOutOfWalls needs the vehicle as his root.
    StandFree(Self());
    ComponentsStatus(true);
    animator_->SetBool(kDriveCar, false);
    animator_->SetBool(kDriveBike, false);
}

void DriveVehicle::ShowHud(const Ref<Object>& shown) {
    const GameManager& hub = *GameManager::instance;
    for (const Ref<Object>& hud : {hub.TPS_UI, hub.Car_UI, hub.Heli_UI, hub.Tank_UI, hub.Boat_UI}) {
        hud->SetActive(hud == shown);
    }
}

void DriveVehicle::MarkGarages(bool on) {
    // While a mission is on, the garage markers are left as they are, whatever is asked for.
    if (!RepeatMissionManager::inst->missionOn) GameManager::instance->OnOffGarage(on);
}

}  // namespace Corvid
