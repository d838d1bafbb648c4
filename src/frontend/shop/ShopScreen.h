#pragma once

#include <optional>

#include "frontend/shop/Catalogue.h"

namespace Platform {
class ScrollView;
}

namespace Corvid {

/// What the two shops share: the catalogue, the screen and the rules of a sale. They differ in whom they sell to, the
/// living player or the stored profile. It sits on an object that stays active, and needs no game time.
class ShopScreen : public Component {
public:
    enum class Notice { Purchased = 0, Maximized = 2, Changed = 3, AlreadyWearing = 4 };

    Ref<Object> gunShop;    ///< The panel.
    Ref<Animator> mesShop;  ///< Has the state "Purchase", and a Text on its object.
    Ref<Text> itemName;
    Ref<Text> money;
    Ref<ScrollView> scrollItem;
    Refs<Object> itemContents;  ///< The list of each tab.
    Ref<Button> buyInteractive;
    Ref<Text> gameMoneyText;  ///< On the buy button.
    Refs<Object> models;      ///< Previews by shop id, with gaps; the last is the character that shows outfits.
    Ref<Object> panelInfo;
    Ref<Object> info;
    Ref<Text> infoText;
    Ref<Object> sliders;
    Ref<Slider> damageSlider, rateOfFireSlider;
    Ref<Image> damageColor, rofColor;
    Color low, middle, high;
    Ref<Object> ammoPanel;  ///< Shown for a weapon that is owned.
    Ref<Object> lightImage, middleImage, heavyImage;
    Ref<Text> itemsAmmo;                  ///< Rounds in a refill.
    Ref<Text> currentAmmo;                ///< Rounds held.
    Ref<Object> firstTip_a, firstItem_a;  ///< The buttons that the markers start on.
    std::vector<Shop::WeaponShopSrpt> weapons;
    std::vector<Shop::StatsShopSrpt> stats;
    std::vector<Shop::ClothShopSrpt> clothes;

    void OnOffGunShop(bool value);
    void OnPanelItemsClick(int id);
    void OnItemShopClick(int id);

    /// It does not test the money: the button is interactable only while the price can be paid.
    void Buy();

    /// Shows `amount` at once, without rolling.
    void ShowMoney(int amount);

protected:
    /// The customer's condition, as far as upgrades change it.
    struct Vitals {
        int health = 0;
        int maxHealth = 0;
        int armor = 0;
        int maxArmor = 0;
        float stamina = 0.0f;
    };

    virtual void Click() = 0;

    /// Shows or hides what the shop takes the place of.
    virtual void ShowSurroundings(bool shown) = 0;

    virtual int Money() const = 0;

    /// Changes it by `value`, with the sound of coins.
    virtual void ChangeMoney(int value) = 0;

    /// The rounds held, or nothing for a weapon that is not owned.
    virtual std::optional<int> RoundsOf(int weaponId) const = 0;
    virtual void TakeWeapon(int id, int magazine, bool isMagazine) = 0;
    virtual Vitals ReadVitals() const = 0;
    virtual void WriteVitals(const Vitals& vitals) = 0;
    virtual void Dress(const MaterialPtr& cloth) = 0;
    virtual void OnTankBought() {}
    virtual void OnPurchaseComplete() {}

private:
    void Init();
    void OnPanelItems(int id);
    void OnItemShop(int id);
    void ShowModel(int index);
    void ShowWeapon(const Shop::WeaponShopSrpt& ws);
    void ShowUpgrade(const Shop::StatsShopSrpt& item);
    void ShowOutfit(const Shop::ClothShopSrpt& item);
    void ImageAmmo(Shop::AmmoTier tier);
    void SwitchAmmoPanel(const Shop::WeaponShopSrpt& ws, int id);
    void ShowPrice(float price);
    void CheckMoney(float price);
    void MessageShop(Notice notice);

    Notice BuyWeapon(const Shop::WeaponShopSrpt& ws);
    Notice BuyUpgrade(const Shop::StatsShopSrpt& item);
    Notice BuyTank(const Shop::StatsShopSrpt& item);
    Notice BuyOutfit(const Shop::ClothShopSrpt& item);
    void Pay(float price);
    void TakeMoney(int value);
    Routine TakeMoneyIE();

    template <class Item>
    const Item* Selected(const std::vector<Item>& items) const {
        const auto item = std::ranges::find(items, currentItem, &Shop::ItemShopSrpt::id);
        return item == items.end() ? nullptr : &*item;
    }

    static bool OwnsOutfit(int outfit);

    int currentItem = 0;  ///< Its shop id.
    int uiMoney = 0;      ///< What the counter shows.
    RoutineHandle cash;   ///< The counter's roll.
};

}  // namespace Corvid
