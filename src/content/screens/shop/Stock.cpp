/*
 * Fills a shop with its goods and knows how to build the model of each. StockShop writes the three
 * lists that the panel turns into tabs, and ModelOfItem takes the same shop ids and returns a
 * builder for the pictures and the showroom. One range of ids covers everything: guns from 0, then
 * the gear, then the outfits from kFirstOutfit. The positions in the tables below are therefore
 * part of the ids.
 */
#include "content/screens/shop/Stock.h"

#include "content/people/PersonModel.h"
#include "content/screens/shop/UpgradeModels.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Armoury.h"
#include "content/weapons/GunModels.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using namespace Shop;

// The first day's gift of 500 and a cash machine's 300 buy the pistol. A fare brings 1,000 to 3,000 and a mission 1,000
// to 15,000, so each mission pays for about the next gun, and the tank takes most of the story.
// clang-format off
constexpr struct {
    const char* name;
    // Cost and refill are prices. Damage and rate are shares of a full bar, with 1 for the
    // strongest and the fastest.
    float cost, refill, damage, rate;
} kGuns[] = {
    {"Pistol",              750,   25, 0.18f, 0.35f},
    {"Revolver",           2000,   40, 0.48f, 0.18f},
    {"Uzi",                3500,   60, 0.12f, 0.85f},
    {"Scorp",              5000,   50, 0.16f, 0.92f},
    {"APC9",               7000,   80, 0.25f, 0.78f},
    {"Shotgun",            8500,   80, 0.75f, 0.14f},
    {"AK-47",             11000,  120, 0.42f, 0.62f},
    {"M16",               13000,  120, 0.34f, 0.72f},
    {"Sniper rifle",      16000,  150, 0.9f,  0.08f},
    {"Grenade launcher",  22000,  600, 0.85f, 0.16f},
    {"Flamethrower",      25000,  500, 0.55f, 0.75f},
    {"Minigun",           32000,  900, 0.4f,  1.0f},
    {"RPG",               38000, 1000, 1.0f,  0.1f},
};
// clang-format on
static_assert(std::size(kGuns) == kWeaponSales.size());

// The position is added to kFirstOutfit to give the shop id, and also picks the entry in
// OutfitMaterials, so the two orders must agree.
constexpr struct {
    const char* name;
    float cost;
} kOutfits[] = {{"Everyday", 0}, {"Beach bird", 2500}, {"High roller", 6000}, {"Hired gun", 12000}};

// The position in kGuns is both the shop id and the index into kWeaponSales. The assertion above
// compares the lengths and not the order, so a gun has to be moved in both tables at once.
void StockGuns(ShopScreen& shop) {
    const std::vector<WeaponPtr> armoury = PlayerWeapons({});
    for (int id = 0; id < std::ssize(kGuns); ++id) {
        const auto& [name, cost, refill, damage, rate] = kGuns[id];
        const WeaponSale& sale = kWeaponSales[id];
        // The result is used without a check, so each weapon on sale must be in the player's
        // armoury.
        const Weapon& weapon = **std::ranges::find(armoury, sale.weaponId, &Weapon::id);
        // An amount counts magazines or single rounds: 2 magazines of 30 would make 60 rounds, and
        // 2 single rounds stay 2.
        const int rounds = sale.amount * (sale.isMagazine ? weapon.magazineAmmo : 1);
        shop.weapons.push_back({{name, id, cost}, damage, rate, static_cast<float>(rounds), refill});
    }
}

// The model has to be built first, because the outfit is put on by replacing the material of the
// renderer found in it.
void BuildMannequin(Object& root, int outfit) {
    BuildPersonModel(root, Role::Player).realTime = true;
    root.GetInChildren<SkinnedMeshRenderer>()->material = OutfitMaterials().at(outfit);
}

}  // namespace

// Call it once for each shop: the gear is assigned, but guns and outfits are appended, and a
// second call would list them twice.
void StockShop(ShopScreen& shop) {
    StockGuns(shop);
    shop.stats = {
        {{"First aid", Id::kHealth, 150}, "Patches you up. Your health is full again."},
        {{"Body armour", Id::kArmour, 400}, "A fresh vest. It takes the damage before your health does."},
        {{"Toughness", Id::kMaxHealth, 3000}, "Raises your maximum health by 10 for good, up to 200."},
        {{"Stamina", Id::kStamina, 1500}, "Lets you sprint longer for good, up to twice as long as at first."},
        {{"Tank", Id::kTank, 100000}, "Delivered to your home, and marked on the map. Park where you like."},
    };
    const std::vector<MaterialPtr> materials = OutfitMaterials();
    for (int i = 0; i < std::ssize(kOutfits); ++i) {
        shop.clothes.push_back({{kOutfits[i].name, Id::kFirstOutfit + i, kOutfits[i].cost}, materials.at(i)});
    }
}

// Returns a builder and makes nothing until that is called on an object. The gear is matched by id
// first, then anything from kFirstOutfit up is an outfit, and the rest are guns. The lambdas copy
// the id, since they outlive this call.
Template ModelOfItem(int shopId) {
    switch (shopId) {
        case Id::kHealth: return BuildFirstAidCase;
        case Id::kArmour: return BuildVest;
        case Id::kMaxHealth: return BuildHeart;
        case Id::kStamina: return BuildEnergyCan;
        case Id::kTank: return BuildTankModel;
        default: break;
    }
    if (shopId >= Id::kFirstOutfit) return [shopId](Object& root) { BuildMannequin(root, shopId - Id::kFirstOutfit); };
    return [shopId](Object& root) { BuildGunModel(root, kWeaponSales.at(shopId).weaponId); };
}

}  // namespace Corvid::Content
