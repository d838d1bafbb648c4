#pragma once

#include "core/Prelude.h"
#include "core/pickups/Items.h"

namespace Corvid {

/// The catalogue of every weapon, and of the pickups that people drop.
struct ResourcesManager {
    struct ItemTemplate {
        Items item = Items::ammo;
        int weaponID = 0;  ///< Of an ammunition pickup.
        Template make;
    };

    std::vector<WeaponPtr> all_weapons;
    std::vector<ItemTemplate> all_items;
};

}  // namespace Corvid
