/*
 * Overwrites the stored values of the player and the city with those of a new game. Each value is
 * written under its own key, so whatever is not listed or counted here survives the reset.
 */
#include "frontend/menu/NewGame.h"

#include "core/hub/ResourcesManager.h"
#include "core/progress/ProfileKeys.h"
#include "core/weapons/Weapon.h"
#include "platform/store/Store.h"

namespace Corvid::MainMenu {
namespace {

constexpr int kOutfitsForSale = 3;
constexpr int kCashMachines = 3;

/// Flags that are numbered from 0.
constexpr struct {
    // Builds the key for one index. Indices stop before `count`, so {Keys::TargetFound, 15} clears
    // flags 0 to 14; a flag added to the world needs a higher count here.
    std::string (*key)(int);
    int count;
} kWorldFlags[] = {{Keys::TargetFound, 15},
                   {Keys::BandCleared, 100},
                   {Keys::PoliceCarGone, 20},
                   {Keys::GarageCarGone, 20},
                   {Keys::TankDestroyed, 20}};

void ResetPlayer(const ResourcesManager& catalogue) {
    Store::SetInt(Keys::kHealthMax, kStartingHealth);
    Store::SetInt(Keys::kHealth, kStartingHealth);
    Store::SetFloat(Keys::kStamina, kStartingStamina);
    // With kFirstPlay at 0, MenuManager::OnCreate labels the play button "New Game" again and
    // hides the separate button.
    for (const char* key : {Keys::kFirstPlay, Keys::kArmor, Keys::kMoney, Keys::kCloth}) Store::SetInt(key, 0);
    for (const WeaponPtr& weapon : catalogue.all_weapons) {
        // The fists' own entries are left as they are.
        if (weapon->id == WeaponId::kFists) continue;
        Store::SetInt(Keys::Weap(weapon->id), 0);
        Store::SetInt(Keys::Ammo(weapon->id), 0);
    }
    Store::SetInt(Keys::kSaveID, -1);
    // Outfits for sale count from 1, so this clears 1, 2 and 3, unlike the cash machines, which
    // count from 0.
    for (int outfit = 1; outfit <= kOutfitsForSale; ++outfit) Store::SetInt(Keys::ClothOwned(outfit), 0);
}

void ResetCity() {
    for (int machine = 0; machine < kCashMachines; ++machine) {
        Store::SetString(Keys::LastCash(machine), "0");
        Store::SetString(Keys::AtmBroken(machine), "0");
    }
    for (const auto& [key, count] : kWorldFlags) {
        for (int i = 0; i < count; ++i) Store::SetInt(key(i), 0);
    }
    Store::SetInt(Keys::kTargetsFound, 0);
    Store::SetInt(Keys::kDay, 1);
    Store::SetString(Keys::kLastGiftDate, "");
}

}  // namespace

void ResetProfile(const ResourcesManager& catalogue) {
    ResetPlayer(catalogue);
    ResetCity();
}

}  // namespace Corvid::MainMenu
