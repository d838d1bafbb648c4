/*
 * Draws the shop panel and keeps it in step with the selection and the customer's money.
 * OnItemShop is the centre: it records the selected id, finds the item in one of the three lists
 * and fills the panel for its kind, ending with the state of the buy button. The balance itself
 * comes from Money(), while uiMoney is just the figure on the counter, which TakeMoneyIE rolls
 * towards it.
 */
#include "frontend/shop/ShopScreen.h"

#include <fmt/core.h>

#include "core/progress/Counting.h"
#include "frontend/widgets/CurrentButton.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

using namespace Shop;

// The ends of the low and the middle range of a bar.
constexpr double kLowBar = 0.2;
constexpr double kMiddleBar = 0.7;

constexpr float kRollInterval = 0.01f;  ///< Real seconds.
constexpr int kLargestStepUp = 100'000;
constexpr int kLargestStepDown = 10'000;

const char* TextOf(ShopScreen::Notice notice) {
    switch (notice) {
        case ShopScreen::Notice::Maximized: return "Maximized";
        case ShopScreen::Notice::Changed: return "Changed";
        case ShopScreen::Notice::AlreadyWearing: return "Already wearing";
        default: return "Purchase Complete";
    }
}

}  // namespace

void ShopScreen::OnOffGunShop(bool value) {
    // Runs before the panel is switched, so an opening shop appears with its first tab, first item
    // and current balance already in place.
    Init();
    Click();
    gunShop->SetActive(value);
    ShowSurroundings(!value);
}

void ShopScreen::Init() {
    // Setting the counter to the balance also ends a roll still under way, as its loop stops once
    // the two are equal.
    ShowMoney(Money());
    OnPanelItems(0);
    OnItemShop(0);
    CurrentButton::Mark(true, *firstTip_a);
    CurrentButton::Mark(false, *firstItem_a);
}

void ShopScreen::OnPanelItemsClick(int id) {
    Click();
    OnPanelItems(id);
}

void ShopScreen::OnItemShopClick(int id) {
    Click();
    OnItemShop(id);
}

void ShopScreen::OnPanelItems(int id) {
    for (int tab = 0; tab < std::ssize(itemContents); ++tab) itemContents[tab]->SetActive(tab == id);
    scrollItem->content = itemContents.at(id)->Need<Widget>();
    scrollItem->content->SetPosition({});
}

void ShopScreen::OnItemShop(int id) {
    currentItem = id;
    // Hidden first because only the weapon branch can show it again. The three lists must not
    // share an id, or two branches would write to the same widgets.
    ammoPanel->SetActive(false);
    panelInfo->SetActive(!Selected(clothes));
    if (const auto* weapon = Selected(weapons)) ShowWeapon(*weapon);
    if (const auto* upgrade = Selected(stats)) ShowUpgrade(*upgrade);
    if (const auto* outfit = Selected(clothes)) ShowOutfit(*outfit);
}

void ShopScreen::ShowModel(int index) {
    for (int i = 0; i < std::ssize(models); ++i) {
        if (models[i]) models[i]->SetActive(i == index);
    }
}

void ShopScreen::ShowWeapon(const WeaponShopSrpt& ws) {
    itemName->text = ws.name;
    ShowModel(ws.id);
    info->SetActive(false);
    sliders->SetActive(true);
    const auto showBar = [this](Slider& bar, Image& fill, float value) {
        bar.SetValue(value);
        // The limits are doubles, so a float widens before the comparison. A float 0.2 is slightly
        // more than 0.2 and gets the middle colour; a float 0.7 is slightly less than 0.7 and gets
        // it too.
        fill.color = bar.Value() <= kLowBar ? low : (bar.Value() <= kMiddleBar ? middle : high);
    };
    showBar(*damageSlider, *damageColor, ws.damage);
    showBar(*rateOfFireSlider, *rofColor, ws.rof);

    const WeaponSale& sale = kWeaponSales.at(ws.id);
    ImageAmmo(sale.tier);
    SwitchAmmoPanel(ws, sale.weaponId);
}

/// Offers the weapon `id`, or its refill to someone who owns it.
void ShopScreen::SwitchAmmoPanel(const WeaponShopSrpt& ws, int id) {
    const std::optional<int> rounds = RoundsOf(id);
    ammoPanel->SetActive(rounds.has_value());
    itemsAmmo->text = fmt::format("{}", ws.amountAmmo);
    currentAmmo->text = std::to_string(rounds.value_or(0));
    ShowPrice(rounds ? ws.costAmmo : ws.cost);
}

void ShopScreen::ShowUpgrade(const StatsShopSrpt& item) {
    itemName->text = item.name;
    ShowModel(item.id);
    info->SetActive(true);
    infoText->text = item.description;
    sliders->SetActive(false);
    ShowPrice(item.cost);
}

void ShopScreen::ShowOutfit(const ClothShopSrpt& item) {
    itemName->text = item.name;
    // Outfits share the last model and differ in its material, so their ids are not used as model
    // indices.
    ShowModel(static_cast<int>(models.size()) - 1);
    models.back()->GetInChildren<SkinnedMeshRenderer>()->material = item.cloth;
    if (!OwnsOutfit(item.id - Id::kFirstOutfit)) return ShowPrice(item.cost);
    gameMoneyText->text = "Get changed";
    // Changing into an owned outfit costs nothing, so the button is enabled whatever the balance.
    buyInteractive->interactable = true;
}

void ShopScreen::ImageAmmo(AmmoTier tier) {
    lightImage->SetActive(tier == AmmoTier::Light);
    middleImage->SetActive(tier == AmmoTier::Middle);
    heavyImage->SetActive(tier == AmmoTier::Heavy);
}

void ShopScreen::ShowPrice(float price) {
    gameMoneyText->text = fmt::format("${}", price);
    CheckMoney(price);
}

void ShopScreen::CheckMoney(float price) {
    // Compared as double, which holds every int exactly. As a float, a balance of 16,777,217 would
    // become 16,777,216.
    buyInteractive->interactable = price <= static_cast<double>(Money());
}

void ShopScreen::MessageShop(Notice notice) {
    mesShop->Self().Need<Text>().text = TextOf(notice);
    mesShop->Play("Purchase");
}

/// What he can afford changes with it.
void ShopScreen::ShowMoney(int amount) {
    uiMoney = amount;
    money->text = std::to_string(amount);
    if (gunShop->IsActive()) OnItemShop(currentItem);
}

Routine ShopScreen::TakeMoneyIE() {
    // Money() is read afresh on each turn, so a purchase made during the roll just moves its
    // target.
    while (uiMoney != Money()) {
        uiMoney = RollTowards(uiMoney, Money(), uiMoney < Money() ? kLargestStepUp : kLargestStepDown);
        money->text = std::to_string(uiMoney);
        co_await RealSeconds(kRollInterval);
    }
}

}  // namespace Corvid
