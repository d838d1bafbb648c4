#pragma once

#include <array>

#include "core/weapons/Weapon.h"
#include "frontend/services/AnalyticsEvent.h"

namespace Corvid::Shop {

/// The data asset of something on sale.
struct ItemShopSrpt {
    std::string name;
    int id = 0;  ///< The shop id.
    float cost = 0.0f;
};

struct WeaponShopSrpt : ItemShopSrpt {
    float damage = 0.0f;  ///< The bars, from 0 to 1.
    float rof = 0.0f;
    float amountAmmo = 0.0f;  ///< The rounds of a refill, as shown.
    float costAmmo = 0.0f;
};

struct StatsShopSrpt : ItemShopSrpt {
    std::string description;
};

struct ClothShopSrpt : ItemShopSrpt {
    MaterialPtr cloth;
};

/// The shop ids after the weapons', which are the indices of kWeaponSales.
namespace Id {
inline constexpr int kHealth = 13;
inline constexpr int kArmour = 14;
inline constexpr int kMaxHealth = 15;
inline constexpr int kStamina = 16;
inline constexpr int kTank = 23;
inline constexpr int kFirstOutfit = 24;  ///< The default one; the three for sale follow.
}  // namespace Id

enum class AmmoTier { Light, Middle, Heavy };

/// What buying a weapon, or its refill, hands over.
struct WeaponSale {
    int weaponId;
    AmmoTier tier;
    const char* event;
    int amount = 1;
    bool isMagazine = true;  ///< `amount` counts magazines, not rounds.
};

inline constexpr std::array<WeaponSale, 13> kWeaponSales{{
    {WeaponId::kPistol, AmmoTier::Light, AnalyticsEvent::PISTOL},
    {WeaponId::kRevolver, AmmoTier::Light, AnalyticsEvent::REVOLVER},
    {WeaponId::kUzi, AmmoTier::Light, AnalyticsEvent::UZI},
    {WeaponId::kScorp, AmmoTier::Light, AnalyticsEvent::SCORP},
    {WeaponId::kApc9, AmmoTier::Middle, AnalyticsEvent::APC9},
    {WeaponId::kShotgun, AmmoTier::Middle, AnalyticsEvent::SHOTGUN},
    {WeaponId::kAk47, AmmoTier::Middle, AnalyticsEvent::AK47},
    {WeaponId::kM16, AmmoTier::Middle, AnalyticsEvent::M16},
    {WeaponId::kSniper, AmmoTier::Middle, AnalyticsEvent::SNIPER},
    {WeaponId::kGrenadeLauncher, AmmoTier::Heavy, AnalyticsEvent::GRANEDE},
    {WeaponId::kFlame, AmmoTier::Heavy, AnalyticsEvent::FLAME, 300, false},
    {WeaponId::kMinigun, AmmoTier::Heavy, AnalyticsEvent::MINIGUN, 300, false},
    {WeaponId::kRpg, AmmoTier::Heavy, AnalyticsEvent::RPG, 3},
}};

/// By outfit number; the default one is never bought.
inline constexpr std::array<const char*, 4> kOutfitEvents{nullptr, AnalyticsEvent::CLOTHES_1, AnalyticsEvent::CLOTHES_2,
                                                          AnalyticsEvent::CLOTHES_3};

}  // namespace Corvid::Shop
