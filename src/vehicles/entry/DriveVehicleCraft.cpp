/*
 * Boards and leaves helicopters, tanks and boats. FadeSequence runs the first two behind a black
 * panel: it darkens, swaps player and controls while nothing can be seen, then clears, with
 * blackTime_ as both clock and opacity. Boats use three plain states without a fade. Board and
 * Alight hold the steps common to the three, and each craft adds its own controls and camera. In
 * these states Idle means seated, unlike for a car or bike, where it means not yet in.
 */
#include "core/camera/CameraHandler.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/player/Controls.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "population/partner/PartnerManager.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/CraftControls.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/craft/TankController.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid {
namespace {

// At 2 per second the panel goes from clear to black in half a second.
constexpr float kFadeRate = 2.0f;  ///< Per second.
constexpr float kBlackAfterBoarding = 1.5f;
constexpr float kBlackAfterLeaving = 1.3f;
constexpr float kReticleRange = 100.0f;

/// In the order of PressedKeyCode.
constexpr std::array kKeyCodes{Controls::kCraftUp,       Controls::kCraftDown,     Controls::kCraftForward,
                               Controls::kCraftBack,     Controls::kCraftLeft,     Controls::kCraftRight,
                               Controls::kCraftTurnLeft, Controls::kCraftTurnRight};

}  // namespace

/// The helicopter's and the tank's states both run boarding, seated, leaving.
template <class Status>
void DriveVehicle::FadeSequence(Status& status, bool requested, Move board, Move alight) {
    // The states are compared by number, so both enums must keep boarding at 0 and leaving at 2.
    constexpr Status kBoarding{0};
    constexpr Status kLeaving{2};
    ShowFade(status != Status::Idle || blackTime_ > 0.0f);
    const float fade = kFadeRate * Time::Delta();
    if (status == Status::Idle) {
        // Leaving waits until the panel has cleared from boarding, even if the request was dropped
        // before that.
        if (blackTime_ == 0.0f && !requested) status = kLeaving;
        blackTime_ = MoveTowards(blackTime_, 0.0f, fade);
        return;
    }
    if (status == kBoarding && blackTime_ >= 1.0f) {
        (this->*board)();
        HidePartner(gettingOnTank);
        // Above 1 the panel is simply black. From 1.5 it stays black for 0.25 s, while the camera
        // settles in its new place, then clears in 0.5 s.
        blackTime_ = kBlackAfterBoarding;
    }
    // He has a parent as long as he sits, so that test keeps alight from running again in the
    // frames between 1 and 1.3.
    if (status == kLeaving && blackTime_ >= 1.0f && Self().Parent()) (this->*alight)();
    if (status == kLeaving && blackTime_ >= kBlackAfterLeaving) return Unbind();
    // Reached while boarding or leaving; the seated state returned above.
    blackTime_ += fade;
}

void DriveVehicle::ShowFade(bool shown) {
    // blackTime_ runs past 1, so it is clamped before it serves as opacity.
    blackPanel->color = black.WithAlpha(Clamp01(blackTime_));
    blackPanel->Self().SetActive(shown);
}

void DriveVehicle::HidePartner(bool hide) {
    // Passes on only a change of wish, so it can be called freely with the same value.
    if (std::exchange(partnerHidden_, hide) != hide && PartnerManager::inst) PartnerManager::inst->HidePartner(hide);
}

void DriveVehicle::Board(const Ref<Object>& hud) {
    ShowHud(hud);
    TakeSeat();
    Play(CarMove::Sit);
    UseVehicleCamera(true);
}

void DriveVehicle::Alight() {
    UseVehicleCamera(false);
    ShowHud(GameManager::instance->TPS_UI);
    StandUpAt(handleTrigger_.Get());
    HidePartner(false);
}

void DriveVehicle::GetInHeli() {
    FadeSequence(playerHeliStatus, GameManager::helicFlying, &DriveVehicle::BoardHeli, &DriveVehicle::AlightFromHeli);
}

// Also called straight from FastIn, without a fade, so it must set the seated state itself.
void DriveVehicle::BoardHeli() {
    GameManager& hub = *GameManager::instance;
    HelicopterController& heli = *m_HelicControl;
    Board(hub.Heli_UI);
    heli.AddController();
    hub.canCheckObstcl = false;
    hub.vehicleCamera->Orbit(*heli.sitPoint, heli.camDistance, heli.camHeight, heli.camAngle);
    playerHeliStatus = PlayerHeliStatus::Idle;
}

void DriveVehicle::AlightFromHeli() {
    GameManager::instance->canCheckObstcl = true;
    m_HelicControl->RemoveController();
    Alight();
}

void DriveVehicle::SendHeliKeys() {
    std::array<PressedKeyCode, kKeyCodes.size()> held{};
    std::size_t count = 0;
    for (std::size_t key = 0; key < kKeyCodes.size(); ++key) {
        // The index of a key is its PressedKeyCode. With the second and fifth keys held, the array
        // starts 1, 4 and count is 2.
        if (Input::Held(kKeyCodes[key])) held[count++] = static_cast<PressedKeyCode>(key);
    }
    // The range points into a local array and is good only for the length of this call.
    KeyPressed({held.data(), count});
}

void DriveVehicle::GetInTank() {
    FadeSequence(playerTankStatus, GameManager::tank, &DriveVehicle::BoardTank, &DriveVehicle::AlightFromTank);
}

void DriveVehicle::BoardTank() {
    const GameManager& hub = *GameManager::instance;
    Board(hub.Tank_UI);
    // Only now: on foot the same keys move him, and would drive the tank away during the fade.
    Self().Need<TankController>().TargetTank = m_tankControl;
    if (m_tankControl->audioSource) m_tankControl->audioSource->Play();
    hub.vehicleCamera->target = m_tankControl->MainGun;
    hub.vehicleCamera->TankCamera();
    playerTankStatus = PlayerTankStatus::Idle;
}

void DriveVehicle::AlightFromTank() {
    if (const auto map = Minimap::Inst()) map->AddObject(*vehicle_, MinimapIconKind::Tank);
    // The controller sits on the player, not on the tank, so it has to let go of its target here.
    Self().Need<TankController>().TargetTank = nullptr;
    m_tankControl->DriveVehicle = nullptr;
    Alight();
}

void DriveVehicle::PlaceTankAim() const {
    if (!gettingOnTank) return;
    const Pose gun = m_tankControl->MainGun->DrawnPose();
    const Camera& camera = *GameManager::instance->playerCamera->mainCamera;
    // The barrel points against the gun's own forward axis, hence the minus. The point lies 100
    // units out along it, and the reticle is drawn where the camera sees that point.
    const Vec3 point = camera.WorldToScreen(gun.position - gun.Forward() * kReticleRange);
    tankAim->SetScreenPosition({point.x, point.y + (Input::Held(Controls::kZoom) ? heightAimZoom : heightAim)});
}

// The end of the request only sets OutBoat; the next call does the leaving. Unbind comes last,
// after ResetBoat has used the boat.
void DriveVehicle::GetInBoat() {
    if (playerBoatStatus == PlayerBoatStatus::inBoat) {
        BoardBoat();
        HidePartner(true);
    } else if (playerBoatStatus == PlayerBoatStatus::OutBoat) {
        m_boatControl->ResetBoat();
        Alight();
        Unbind();
    } else if (!GameManager::boat) {
        playerBoatStatus = PlayerBoatStatus::OutBoat;
    }
}

void DriveVehicle::BoardBoat() {
    const GameManager& hub = *GameManager::instance;
    Board(hub.Boat_UI);
    m_boatControl->StartBoat();
    hub.vehicleCamera->target = vehicle_;
    hub.vehicleCamera->BoatCamera();
    playerBoatStatus = PlayerBoatStatus::Idle;
}

}  // namespace Corvid
