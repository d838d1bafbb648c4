/*
 * Binds the shop screen to the running game: money, weapons and condition are read from and
 * written to PlayerManager and its player. The base class decides what is sold and at what price,
 * and these overrides carry it out. Saving comes last, once the goods and the money have changed
 * hands.
 */
#include "frontend/shop/GunShop.h"

#include "core/character/StatesManager.h"
#include "core/progress/Counting.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/pause/GameMenu.h"
#include "platform/scene/Find.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvid {

void GunShop::Click() {
    AudioManager::inst->Click();
}

void GunShop::ShowSurroundings(bool shown) {
    minimap->SetActive(shown);
    canvasUI->SetActive(shown);
}

int GunShop::Money() const {
    return PlayerManager::inst->money;
}

/// The HUD's counter does not roll: the shop's own does.
void GunShop::ChangeMoney(int value) {
    PlayerManager& progress = *PlayerManager::inst;
    AudioManager::inst->ActionSound(progress.clipMoney, 1.0f);
    progress.uiMoney = progress.money = AddToCount(progress.money, value);
    progress.moneyText->text = std::to_string(progress.money);
}

std::optional<int> GunShop::RoundsOf(int weaponId) const {
    int rounds = 0;
    // HaveWeapon fills in `rounds` before the optional is built from it. An owned weapon with no
    // rounds gives 0, not nullopt, and so is still offered a refill.
    return PlayerManager::inst->HaveWeapon(weaponId, rounds) ? std::optional(rounds) : std::nullopt;
}

void GunShop::TakeWeapon(int id, int magazine, bool isMagazine) {
    PlayerManager::inst->TakeWeapon(id, magazine, isMagazine);
}

ShopScreen::Vitals GunShop::ReadVitals() const {
    const StatesManager& player = *PlayerManager::inst->player;
    return {player.curHealth, player.maxHealth, player.curArmor, player.maxArmor,
            PlayerManager::inst->sprintUI.sliderSp->Max()};
}

void GunShop::WriteVitals(const Vitals& vitals) {
    StatesManager& player = *PlayerManager::inst->player;
    player.maxHealth = vitals.maxHealth;
    player.curHealth = vitals.health;
    // Armour is handed over as a difference: going from 20 to 50 passes 30 to TakeArmor. An equal
    // or lower value leaves the player's armour as it is.
    if (vitals.armor > player.curArmor) player.TakeArmor(vitals.armor - player.curArmor);
    PlayerManager::inst->sprintUI.sliderSp->SetMax(vitals.stamina);
}

void GunShop::Dress(const MaterialPtr& cloth) {
    PlayerManager::inst->ChangeMaterial(cloth);
}

void GunShop::OnTankBought() {
    Analytics::Send(AnalyticsEvent::BUYING_TANK);
    PlayerManager::inst->TakeTank();
    // The open shop keeps the minimap hidden, so it is active just for the ScreenForMap call and
    // then hidden again.
    minimap->SetActive(true);
    TheOnly<GameMenu>()->ScreenForMap();
    minimap->SetActive(false);
}

void GunShop::OnPurchaseComplete() {
    PlayerManager::inst->Save(true);
}

}  // namespace Corvid
