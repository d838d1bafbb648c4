/*
 * Turns a list of supplies into one template that sets out health, armour or ammunition under a
 * single root. Pickup templates are chosen when the list is handed over; the objects appear only
 * when the result is run.
 */
#include "content/missions/levels/Supplies.h"

#include "content/pickups/Pickups.h"
#include "core/weapons/Weapon.h"

namespace Corvid::Content {
namespace {

constexpr int kAmount = 50;  ///< Of health or armour.

Template TemplateOf(const Supply& supply, const std::vector<WeaponPtr>& weapons) {
    if (supply.kind != Items::ammo) return PickupTemplate(supply.kind, kAmount);
    // The weapon must be in the player's catalogue, because the search result is used without a
    // test.
    return AmmoTemplate(*std::ranges::find(weapons, supply.weapon, &Weapon::id));
}

}  // namespace

Template SuppliesAt(const Backstage& backstage, const Pose& ground, const std::vector<Supply>& supplies) {
    std::vector<std::pair<Template, Vec3>> pickups;
    for (const Supply& supply : supplies) {
        // The flat position's y becomes z, as the ground lies in x and z: {2, 5} ends up at {2, 0,
        // 5}.
        pickups.emplace_back(TemplateOf(supply, backstage.scene.playerCatalogue->all_weapons),
                             Vec3{supply.at.x, 0.0f, supply.at.y});
    }
    return [ground, pickups](Object& root) {
        root.name = "Mission props";
        root.SetLocalPose(ground);
        for (const auto& [pickup, position] : pickups) InstantiateUnder(pickup, root).SetLocalPosition(position);
    };
}

}  // namespace Corvid::Content
