/*
 * Binds the shop screen to the stored profile, with MenuManager handling the click sound, the
 * money changes and the clothes. Reads and writes use the same keys, so each sale sees the result
 * of the one before.
 */
#include "frontend/shop/GunShopMenu.h"

#include "core/progress/Counting.h"
#include "core/progress/ProfileKeys.h"
#include "frontend/menu/MenuManager.h"
#include "frontend/menu/NewGame.h"
#include "platform/store/Store.h"

namespace Corvid::MainMenu {
namespace {

constexpr int kMaxArmor = 50;

}  // namespace

void GunShopMenu::Click() {
    MenuManager::inst->Click();
}

int GunShopMenu::Money() const {
    return Store::GetInt(Keys::kMoney);
}

void GunShopMenu::ChangeMoney(int value) {
    MenuManager::inst->ChangeMoney(value);
}

std::optional<int> GunShopMenu::RoundsOf(int weaponId) const {
    if (Store::GetInt(Keys::Weap(weaponId)) != 1) return std::nullopt;
    return Store::GetInt(Keys::Ammo(weaponId));
}

void GunShopMenu::TakeWeapon(int id, int magazine, bool isMagazine) {
    for (const WeaponPtr& weapon : scrpbWeapons) {
        if (weapon->id != id) continue;
        // A count of magazines becomes rounds here: 1 magazine of 12 adds 12, while 300 with
        // isMagazine false adds 300. Each weapon on sale must be in scrpbWeapons exactly once,
        // since one that is absent gets nothing stored and a second entry would add the rounds
        // again.
        const int rounds = isMagazine ? magazine * weapon->magazineAmmo : magazine;
        Store::SetInt(Keys::Ammo(id), AddToCount(Store::GetInt(Keys::Ammo(id)), rounds));
        Store::SetInt(Keys::Weap(id), 1);
    }
}

ShopScreen::Vitals GunShopMenu::ReadVitals() const {
    // The second arguments stand in for keys that a new profile does not have yet. The armour
    // limit is a constant, so WriteVitals has no key for it.
    return {Store::GetInt(Keys::kHealth, kStartingHealth), Store::GetInt(Keys::kHealthMax, kStartingHealth),
            Store::GetInt(Keys::kArmor), kMaxArmor, Store::GetFloat(Keys::kStamina, kStartingStamina)};
}

void GunShopMenu::WriteVitals(const Vitals& vitals) {
    Store::SetInt(Keys::kHealth, vitals.health);
    Store::SetInt(Keys::kHealthMax, vitals.maxHealth);
    Store::SetInt(Keys::kArmor, vitals.armor);
    Store::SetFloat(Keys::kStamina, vitals.stamina);
}

void GunShopMenu::Dress(const MaterialPtr& cloth) {
    MenuManager::inst->ChangeMaterial(cloth);
}

}  // namespace Corvid::MainMenu
