#pragma once

#include "frontend/shop/ShopScreen.h"

namespace Corvid {

/// The shop in the pause menu. It sells to the living player, and saves the profile after every purchase.
class GunShop : public ShopScreen {
public:
    // Hidden while the shop is open.
    Ref<Object> minimap;
    Ref<Object> canvasUI;

private:
    void Click() override;
    void ShowSurroundings(bool shown) override;
    int Money() const override;
    void ChangeMoney(int value) override;
    std::optional<int> RoundsOf(int weaponId) const override;
    void TakeWeapon(int id, int magazine, bool isMagazine) override;
    Vitals ReadVitals() const override;
    void WriteVitals(const Vitals& vitals) override;
    void Dress(const MaterialPtr& cloth) override;
    void OnTankBought() override;
    void OnPurchaseComplete() override;
};

}  // namespace Corvid
