#pragma once

#include "autopilot/Autopilot.h"

// The missions on foot; see Walkthrough::win. Like a player, he takes a moment to notice each new target.
namespace Corvid {

void WinRange(Autopilot& pilot);
void WinSniper(Autopilot& pilot);
void WinRocket(Autopilot& pilot);
void WinGangFight(Autopilot& pilot);
void WinGunshipBattle(Autopilot& pilot);

}  // namespace Corvid
