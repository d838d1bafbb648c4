#pragma once

namespace Corvid {

/// The kind of a pickup.
enum class Items { ammo, armor, health, star, money, save };

}  // namespace Corvid
