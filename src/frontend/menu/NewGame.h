#pragma once

#include "core/Prelude.h"

namespace Corvid::MainMenu {

inline constexpr int kStartingHealth = 100;
inline constexpr float kStartingStamina = 1.0f;

/// Puts the stored player and the city back as they were at first. It leaves alone the tank, the story order, the
/// partner's level, one-time pickups, statistics, hints, settings, consent and the rate prompt.
void ResetProfile(const ResourcesManager& catalogue);

}  // namespace Corvid::MainMenu
