/*
 * Feeds the held buttons and stick axes to TargetTank in each step, and does nothing while that is
 * null, as DriveVehicle::Unbind leaves it.
 */
#include "vehicles/craft/TankController.h"

#include "core/player/Controls.h"
#include "core/projectiles/WeaponLauncher.h"
#include "platform/input/Input.h"
#include "vehicles/craft/CraftControls.h"
#include "vehicles/craft/Tank.h"

namespace Corvid {
namespace {

constexpr float kAimGain = 0.1f;
constexpr float kZoomedAimGain = 0.05f;

}  // namespace

void TankController::OnStep() {
    if (!TargetTank) return;
    Tank& tank = *TargetTank;
    if (Input::Held(Controls::kTankFire)) tank.FireWeapon(WeaponLauncher::kPlayerDamage);
    if (Input::Held(Controls::kTankSwitchGun)) tank.SwitchWeapon();

    const float gain = Input::Held(Controls::kZoom) ? kZoomedAimGain : kAimGain;
    tank.Aim(Vec2{Input::Axis(Controls::kTankAimX), Input::Axis(Controls::kTankAimY)} * gain);
    // Called with centred sticks too, since Move also slows the tank down, makes it fall and
    // rights it.
    tank.Move({Input::Axis(Controls::kTankDrive), Input::Axis(Controls::kTankTurn)});
}

}  // namespace Corvid
