/*
 * Carries out the sale of the selected item. Buy picks the method for its kind, which hands over
 * the goods, charges for them and returns the notice to show. The panel is then drawn again, as
 * the price, ownership and affordability may have changed, and OnPurchaseComplete runs last, for
 * Purchased alone.
 */
#include "core/progress/ProfileKeys.h"
#include "frontend/shop/ShopScreen.h"
#include "platform/services/Analytics.h"
#include "platform/store/Store.h"

namespace Corvid {
namespace {

using namespace Shop;

constexpr int kMostHealth = 200;
constexpr int kHealthStep = 10;
constexpr float kMostStamina = 2.0f;
constexpr float kStaminaStep = 0.1f;

/// Adds `step` to a value below `most`. One that has got there, or past it, is put at `most`, and that gives false.
template <class T>
bool Raise(T& value, T step, T most) {
    // With a step of 10 and a limit of 200, 190 becomes 200 and gives true. A value of 195 becomes
    // 205, and the next call puts it at 200 and gives false, so nothing is charged.
    const bool below = value < most;
    value = below ? value + step : most;
    return below;
}

}  // namespace

void ShopScreen::Buy() {
    Click();
    Notice notice = Notice::Purchased;
    if (const auto* weapon = Selected(weapons)) notice = BuyWeapon(*weapon);
    if (const auto* item = Selected(stats)) notice = item->id == Id::kTank ? BuyTank(*item) : BuyUpgrade(*item);
    if (const auto* outfit = Selected(clothes)) notice = BuyOutfit(*outfit);
    OnItemShop(currentItem);
    MessageShop(notice);
    if (notice == Notice::Purchased) OnPurchaseComplete();
}

ShopScreen::Notice ShopScreen::BuyWeapon(const WeaponShopSrpt& ws) {
    const WeaponSale& sale = kWeaponSales.at(ws.id);
    // Asked before TakeWeapon, after which the weapon counts as owned and a first purchase would
    // be charged as a refill.
    const bool refill = RoundsOf(sale.weaponId).has_value();
    TakeWeapon(sale.weaponId, sale.amount, sale.isMagazine);
    Analytics::Send(refill ? AnalyticsEvent::OfRefill(sale.event) : sale.event);
    Pay(refill ? ws.costAmmo : ws.cost);
    return Notice::Purchased;
}

ShopScreen::Notice ShopScreen::BuyUpgrade(const StatsShopSrpt& item) {
    Vitals v = ReadVitals();
    const auto sell = [&](bool needed, const char* event) {
        // The argument `needed` has already changed `v` by now. A lowered maximum pulls health
        // down with it, and the write happens even without a sale so that such a correction is
        // kept.
        v.health = std::min(v.health, v.maxHealth);
        WriteVitals(v);
        if (!needed) return Notice::Maximized;
        Analytics::Send(event);
        Pay(item.cost);
        return Notice::Purchased;
    };
    switch (item.id) {
        // The exchange fills health and returns the old value: 60 of 100 gives 60 < 100, a sale,
        // while 100 of 100 gives Maximized without a charge.
        case Id::kHealth: return sell(std::exchange(v.health, v.maxHealth) < v.maxHealth, AnalyticsEvent::HEAL);
        case Id::kArmour: return sell(std::exchange(v.armor, v.maxArmor) < v.maxArmor, AnalyticsEvent::ARMOR);
        case Id::kMaxHealth: return sell(Raise(v.maxHealth, kHealthStep, kMostHealth), AnalyticsEvent::HEALTH_UP);
        default: return sell(Raise(v.stamina, kStaminaStep, kMostStamina), AnalyticsEvent::STAMINA_UP);
    }
}

ShopScreen::Notice ShopScreen::BuyTank(const StatsShopSrpt& item) {
    if (Store::GetInt(Keys::kTank) == 1) return Notice::Maximized;
    Pay(item.cost);
    Store::SetInt(Keys::kTank, 1);
    OnTankBought();
    return Notice::Purchased;
}

ShopScreen::Notice ShopScreen::BuyOutfit(const ClothShopSrpt& item) {
    const int outfit = item.id - Id::kFirstOutfit;
    // Kept from before the purchase, because the flag set below would turn Purchased into Changed.
    // Outfit 0 always counts as owned, so its null event is never sent.
    const bool owned = OwnsOutfit(outfit);
    if (owned && Store::GetInt(Keys::kCloth) == outfit) return Notice::AlreadyWearing;
    if (!owned) {
        Pay(item.cost);
        Analytics::Send(kOutfitEvents.at(outfit));
        Store::SetInt(Keys::ClothOwned(outfit), 1);
    }
    Store::SetInt(Keys::kCloth, outfit);
    Dress(item.cloth);
    return owned ? Notice::Changed : Notice::Purchased;
}

bool ShopScreen::OwnsOutfit(int outfit) {
    return outfit == 0 || Store::GetInt(Keys::ClothOwned(outfit)) == 1;
}

void ShopScreen::Pay(float price) {
    // The fraction is dropped, so a price of 99.5 takes 99, though CheckMoney asks for the full
    // 99.5.
    TakeMoney(-TruncateToInt(price));
}

void ShopScreen::TakeMoney(int value) {
    ChangeMoney(value);
    // The balance has to change first, since a roll that finds it equal to the counter ends at
    // once. A running roll picks up the new balance, so a second is not started.
    if (!cash.IsRunning()) cash = Start(TakeMoneyIE());
}

}  // namespace Corvid
