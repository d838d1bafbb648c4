#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Platform {
class Button;
}

// What can be read off the running program.
namespace Corvid::Soak {

/// The game scene is loaded and has started. All that follows but the last two needs that.
bool IsInCity();

Vec3 Feet();
bool IsAlive();
bool IsSeated();
bool IsOnMission();

/// Alive and past the opening, with time running, and neither on a mission nor in or at a vehicle.
bool IsAtLarge();

/// The buttons that a finger can reach and that would answer it.
std::vector<Platform::Button*> ButtonsInReach();

/// For reports.
std::string DescribeSituation();

}  // namespace Corvid::Soak
