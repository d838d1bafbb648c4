#include "content/pickups/Pickups.h"

#include <optional>

#include "content/kit/Palette.h"
#include "content/pickups/PickupModels.h"
#include "content/screens/shop/UpgradeModels.h"
#include "content/sound/Sounds.h"
#include "content/weapons/GunModels.h"
#include "core/hub/Layer.h"
#include "core/pickups/ATM.h"
#include "core/pickups/Item.h"
#include "core/weapons/VehicleHit.h"
#include "core/weapons/Weapon.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/frame/View.h"

namespace Corvid::Content {
namespace {

constexpr float kDrawDistance = 90.0f;  ///< Metres.
constexpr float kFloatHeight = 0.9f;
constexpr float kReach = 0.2f;  ///< Beyond the halo.
constexpr float kShortestGun = 0.62f;
constexpr int kPocketMoney = 40;       ///< What a passer-by drops.
constexpr int kMoneyInAMachine = 250;  ///< For each of its two bundles.

struct Look {
    const char* name;
    void (*model)(Object&);
    Color halo;
    std::optional<Sound> sound;
    float size = 1.0f;
};

/// In the order of Items. Money is heard as it is counted.
constexpr Look kLooks[] = {
    {"Ammunition", nullptr, Palette::kAccent, Sound::PickupAmmo},
    {"Armour", BuildVest, Palette::kArmour, Sound::PickupArmour},
    {"Health", BuildHeart, Palette::kDanger, Sound::PickupHealth},
    {"Bribe", BuildPoliceStar, Palette::kWindows, Sound::PickupStar},
    {"Money", BuildBanknotes, Palette::kMoney},
    {"Save point", BuildSaveDisk, Palette::kText, std::nullopt, 1.3f},
};

/// Whether a camera that shows `object`'s layer is within the distance at which pickups are drawn, with room for
/// however far it may come in a frame.
bool NearACamera(const Object& object) {
    constexpr float kFrameTravel = 30.0f;  ///< Metres.
    const Vec3 place = object.Position();
    return std::ranges::any_of(RenderSystem::Get().cameras.Items(), [&](const Camera* camera) {
        if (!Includes(camera->cullingMask, object.Layer())) return false;
        const View& view = camera->ViewNow();
        return DistanceSquared(view.Eye().position, place) < Square(kDrawDistance * view.Zoom() + kFrameTravel);
    });
}

/// Spins its object, and lets it rise and sink. Its pose is one of the clock alone and is only seen, so where no
/// camera can draw it, it is left as it is.
class Hover : public Component {
    void OnFrame() override {
        constexpr float kTurnRate = 100.0f, kBobRate = 2.4f, kBob = 0.06f;
        if (!NearACamera(Self())) return;
        const float time = Time::Now();
        Self().SetLocalPose({kUp * (kFloatHeight + kBob * std::sin(time * kBobRate)), Quat::Yaw(time * kTurnRate),
                             Self().LocalScale()});
    }
};

Item& BuildPickup(Object& root, Items kind, const Template& model) {
    const Look& look = kLooks[static_cast<int>(kind)];
    const float radius = 0.5f * look.size;
    root.name = look.name;
    root.SetLayer(Layer::kPickups);
    root.Add<SphereCollider>({.radius = radius + kReach, .centre = kUp * kFloatHeight, .trigger = true});
    BuildHalo(root.AddChild("Halo"), look.halo, radius, 0.7f * Square(look.size));
    Object& spinner = root.AddChild("Spinner", {.position = kUp * kFloatHeight, .scale = kOne * look.size});
    spinner.Add<Hover>();
    model(spinner.AddChild("Model"));
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) renderer->drawDistance = kDrawDistance;

    Item& item = root.Add<Item>();
    item.item = kind;
    if (look.sound) item.clip = Clip(*look.sound);
    return item;
}

/// Tilted, and no smaller than can be told apart from across a street.
void BuildShownGun(Object& object, int weaponId) {
    const float length = GunModelOf(weaponId).mesh->LocalBounds().Size().z;
    object.SetLocalPose(
        {.rotation = Quat::Euler(-20.0f, 90.0f, 0.0f), .scale = kOne * std::max(1.0f, kShortestGun / length)});
    BuildGunModel(object, weaponId);
}

void BuildATM(Object& root, int id) {
    constexpr Vec3 kAgainstWall{0.0f, 0.0f, -0.3f};
    root.name = "Cash machine";
    // Blasts look for things to damage among the vehicles.
    root.SetLayer(Layer::kVehicles);
    root.Add<BoxCollider>({.size = kCashMachineSize, .centre = kAgainstWall + kUp * (kCashMachineSize.y / 2.0f)});
    root.Add<VehicleHit>();
    AudioSource& source = root.Add<AudioSource>();
    source.spatialBlend = 1.0f;
    source.minDistance = 10.0f;

    ATM& atm = root.Add<ATM>();
    atm.ID = id;
    atm.hp = 200.0f;
    atm.crash = Clip(Sound::CashMachineCrash);
    atm.electro = Clip(Sound::ElectricFizz);
    atm.item = [](Object& money) {
        PickupTemplate(Items::money, kMoneyInAMachine)(money);
        money.Need<Item>().destroy = true;
    };
    atm.pos_1 = root.AddChild("Left drop", {{-0.9f, 0.0f, 1.7f}});
    atm.pos_2 = root.AddChild("Right drop", {{0.9f, 0.0f, 1.7f}});
    BuildCashMachine(*(atm.atm = root.AddChild("Intact", {kAgainstWall})), false);
    BuildCashMachine(*(atm.brokenATM = root.AddChild("Broken", {kAgainstWall})), true);

    Object& front = root.AddChild("Front", {{0.0f, 1.0f, 0.5f}});
    front.SetLayer(Layer::kVolumes);
    front.Add<BoxCollider>({.size = {1.4f, 2.0f, 1.0f}, .trigger = true});
    front.Add<ATMTrigger>();
}

}  // namespace

Template PickupTemplate(Items kind, int value) {
    return [=](Object& root) { BuildPickup(root, kind, kLooks[static_cast<int>(kind)].model).valueEffect = value; };
}

Template AmmoTemplate(WeaponPtr weapon) {
    return [weapon = std::move(weapon)](Object& root) {
        BuildPickup(root, Items::ammo, [&](Object& model) { BuildShownGun(model, weapon->id); }).weapon = weapon;
    };
}

std::vector<ResourcesManager::ItemTemplate> DroppedItems(const std::vector<WeaponPtr>& weapons) {
    std::vector<ResourcesManager::ItemTemplate> items{
        {.item = Items::money, .make = PickupTemplate(Items::money, kPocketMoney)}};
    for (const WeaponPtr& weapon : weapons) {
        if (weapon->weaponType != WeaponType::melee) items.push_back({Items::ammo, weapon->id, AmmoTemplate(weapon)});
    }
    return items;
}

Template CashMachineTemplate(int id) {
    return [id](Object& root) { BuildATM(root, id); };
}

}  // namespace Corvid::Content
