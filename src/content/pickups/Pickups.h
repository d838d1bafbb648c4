#pragma once

#include "core/hub/ResourcesManager.h"

namespace Corvid::Content {

/// A pickup that stands on the ground at its origin. `value` is the amount, or for a save point its id.
Template PickupTemplate(Items kind, int value = 0);
/// One magazine of `weapon`, and the weapon itself for a player who lacks it.
Template AmmoTemplate(WeaponPtr weapon);
/// What people drop: money, and ammunition for each of the player's `weapons`.
std::vector<ResourcesManager::ItemTemplate> DroppedItems(const std::vector<WeaponPtr>& weapons);

/// Its back is to a wall a step behind its origin.
Template CashMachineTemplate(int id);

}  // namespace Corvid::Content
