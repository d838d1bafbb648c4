#pragma once

// How to win each mission that is played in a vehicle. Each begins as the mission does, and ends with it or on giving
// up.
namespace Corvid {

class Autopilot;

void WinCarRace(Autopilot& pilot);
void WinBoatRace(Autopilot& pilot);
void WinFlight(Autopilot& pilot);
void WinGuardedTheft(Autopilot& pilot);
void WinRoadTheft(Autopilot& pilot);
void WinHaulage(Autopilot& pilot);
void WinTankBattle(Autopilot& pilot);
void WinArena(Autopilot& pilot);

// Moments that make good pictures.
bool IsNearingARing();
bool IsFiring();
bool IsOnTheQuarrysTail();
bool IsTurningTheRig();
bool IsAboutToRam();

}  // namespace Corvid
