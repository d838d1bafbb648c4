#pragma once

#include "frontend/shop/ShopScreen.h"

namespace Corvid::MainMenu {

/// The shop in the main menu. With no game running, it works on the stored profile, key by key.
class GunShopMenu : public ShopScreen {
public:
    Ref<Object> menu;                     ///< Hidden while the shop is open.
    std::vector<WeaponPtr> scrpbWeapons;  ///< For the sizes of their magazines.

private:
    void Click() override;
    void ShowSurroundings(bool shown) override { menu->SetActive(shown); }
    int Money() const override;
    void ChangeMoney(int value) override;
    std::optional<int> RoundsOf(int weaponId) const override;
    void TakeWeapon(int id, int magazine, bool isMagazine) override;
    Vitals ReadVitals() const override;
    void WriteVitals(const Vitals& vitals) override;
    void Dress(const MaterialPtr& cloth) override;
};

}  // namespace Corvid::MainMenu
