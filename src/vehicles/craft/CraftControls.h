#pragma once

// The named axes and buttons of the helicopter, the boat and the tank.
namespace Corvid::Controls {

// The boat uses the first two for its throttle, and the sideways two to steer.
inline constexpr const char* kCraftUp = "HUp";
inline constexpr const char* kCraftDown = "HDown";
inline constexpr const char* kCraftForward = "HForward";
inline constexpr const char* kCraftBack = "HBack";
inline constexpr const char* kCraftLeft = "HLeft";
inline constexpr const char* kCraftRight = "HRight";
inline constexpr const char* kCraftTurnLeft = "HRLeft";
inline constexpr const char* kCraftTurnRight = "HRRight";

inline constexpr const char* kTankDrive = "TankVer";
inline constexpr const char* kTankTurn = "TankHor";
inline constexpr const char* kTankAimX = "TankHor2";
inline constexpr const char* kTankAimY = "TankVer2";
inline constexpr const char* kTankFire = "FireTank";
inline constexpr const char* kTankSwitchGun = "SwitchGunTank";

}  // namespace Corvid::Controls
