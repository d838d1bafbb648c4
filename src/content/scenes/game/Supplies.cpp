#include "content/city/Places.h"
#include "content/pickups/Pickups.h"
#include "content/scenes/game/GameScene.h"
#include "content/screens/hud/Wayfinding.h"
#include "core/hub/GameManager.h"
#include "core/pickups/Item.h"
#include "core/progress/PlayerManager.h"
#include "core/weapons/Weapon.h"

namespace Corvid::Content {
namespace {

using namespace WeaponId;
using enum Items;

constexpr int kCashMachines = 3;  ///< As many as a new game resets.
/// From a save point to where it puts the player: clear of it, and neither in his way nor in the camera's.
constexpr Vec3 kBesideSavePoint{1.5f, 0.0f, 1.2f};

struct Supply {
    Items kind;
    int value;  ///< The amount, or the weapon's id.
    bool once = false;
};

/// By place. Those on the pavements are there in every game; the rest reward a look into the island's corners. A
/// profile knows what it has taken by its row, so new ones go at the end.
constexpr Supply kSupplies[] = {
    {health, 50},
    {armor, 25},
    {star, 1},
    {ammo, kPistol},
    {health, 50},
    {star, 1},
    {armor, 25},
    {ammo, kUzi},
    {health, 50},
    {star, 1},
    {ammo, kPistol},
    {armor, 25},
    {health, 50},
    {star, 1},
    {ammo, kShotgun},
    {health, 50},
    {health, 100},                   // Clock square.
    {money, 400, true},              // Market.
    {ammo, kRevolver, true},         // Plaza.
    {armor, 50},                     // Home.
    {ammo, kApc9, true},             // Police station.
    {money, 500, true},              // Filling station.
    {ammo, kSniper, true},           // Water tower.
    {ammo, kFlame, true},            // Tank farm.
    {ammo, kAk47, true},             // Docks.
    {money, 1000, true},             // Pier.
    {money, 750, true},              // Marina.
    {ammo, kScorp, true},            // Park.
    {ammo, kGrenadeLauncher, true},  // Fort.
    {ammo, kRpg, true},              // Army base.
};

Template TemplateOf(const Supply& supply, const std::vector<WeaponPtr>& weapons) {
    if (supply.kind != ammo) return PickupTemplate(supply.kind, supply.value);
    return AmmoTemplate(*std::ranges::find(weapons, supply.value, &Weapon::id));
}

void AddPickups(const std::vector<Pose>& places, const std::vector<WeaponPtr>& weapons) {
    Object& folder = Object::Create("Pickups");
    for (const Supply& supply : kSupplies) {
        const Pose& place = places.at(folder.ChildCount());
        Object& pickup = InstantiateUnder(TemplateOf(supply, weapons), folder);
        pickup.SetPosition(place.position);
        pickup.Need<Item>().onlyOneTake = supply.once;
    }
}

void AddSavePoints(GameScene& scene, const std::vector<Pose>& places) {
    GameManager& hub = *scene.hub;
    for (const Pose& place : places) {
        Object& pickup = Instantiate(PickupTemplate(save, static_cast<int>(hub.saves.size())), place.position);
        MarkSavePoint(*scene.minimap, pickup);
        hub.saves.emplace_back(pickup);
        hub.savePoints.emplace_back(Object::Create("Respawn place", place * At(kBesideSavePoint)));
    }
    scene.progress->respawnPoints = hub.savePoints;
}

}  // namespace

void AddSupplies(GameScene& scene) {
    const City::Places& places = City::Places::Get();
    const std::vector<WeaponPtr>& weapons = scene.playerCatalogue->all_weapons;
    scene.playerCatalogue->all_items = scene.aiCatalogue->all_items = DroppedItems(weapons);
    AddPickups(places.pickups, weapons);
    AddSavePoints(scene, places.savePoints);
    for (int id = 0; id < kCashMachines; ++id) {
        const Pose& place = places.cashMachines.at(id);
        Instantiate(CashMachineTemplate(id), place.position, place.rotation);
    }
}

}  // namespace Corvid::Content
