/*
 * Holds the table of finished guns: mesh, muzzle, left-hand grip and flash size for each id. The
 * first call to GunModels forges them all, and lookups by id and the previews read the same table
 * from then on.
 */
#include "content/weapons/GunModels.h"

#include "content/weapons/Gunsmith.h"
#include "core/weapons/Weapon.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

constexpr auto Forge = &Gunsmith::Forge;

constexpr Grip kCupped = kHandlings[0].support;

}  // namespace

std::span<const GunModel> GunModels() {
    using namespace WeaponId;
    // A static local, so the spans and references handed out stay valid until the program ends. A
    // muzzle has to move with its gun's design: the shotgun's barrel ends at 0.68 at a height of
    // 0.08, and so does the entry here.
    static const GunModel models[] = {
        {kPistol, Forge(&Gunsmith::Pistol), {0.0f, 0.075f, 0.2f}, kCupped, 0.8f},
        {kRevolver, Forge(&Gunsmith::Revolver), {0.0f, 0.088f, 0.3f}, kCupped, 1.3f},
        {kUzi, Forge(&Gunsmith::Uzi), {0.0f, 0.08f, 0.24f}, kCupped, 0.8f},
        {kScorp, Forge(&Gunsmith::Scorp), {0.0f, 0.075f, 0.29f}, kCupped, 0.8f},
        {kShotgun, Forge(&Gunsmith::Shotgun), {0.0f, 0.08f, 0.68f}, {{0.0f, 0.02f, 0.28f}, kUnderBarrel}, 1.6f},
        {kApc9, Forge(&Gunsmith::Apc9), {0.0f, 0.078f, 0.47f}, {{0.0f, -0.01f, 0.24f}, kOnPost}, 0.5f},
        {kM16, Forge(&Gunsmith::M16), {0.0f, 0.08f, 0.68f}, {{0.0f, 0.05f, 0.27f}, kUnderBarrel}},
        {kAk47, Forge(&Gunsmith::Ak47), {0.0f, 0.07f, 0.62f}, {{0.0f, 0.045f, 0.28f}, kUnderBarrel}, 1.2f},
        {kSniper, Forge(&Gunsmith::Sniper), {0.0f, 0.075f, 0.9f}, {{0.0f, 0.025f, 0.25f}, kUnderBarrel}, 1.5f},
        {kGrenadeLauncher, Forge(&Gunsmith::GrenadeLauncher), {0.0f, 0.085f, 0.48f}, {{0.0f, -0.015f, 0.28f}, kOnPost}},
        {kRpg, Forge(&Gunsmith::RocketLauncher), {0.0f, 0.12f, 0.7f}, kHandlings[3].support, 2.2f},
        {kFlame, Forge(&Gunsmith::Flamethrower), {0.0f, 0.08f, 0.72f}, kHandlings[4].support},
        {kMinigun, Forge(&Gunsmith::Minigun), {0.0f, -0.04f, 0.9f}, kHandlings[2].support, 1.5f},
    };
    return models;
}

const GunModel& GunModelOf(int weaponId) {
    const auto models = GunModels();
    const auto model = std::ranges::find(models, weaponId, &GunModel::weaponId);
    // The fists end up here too.
    if (model == models.end()) throw std::out_of_range("no gun has the id " + std::to_string(weaponId));
    return *model;
}

const MaterialPtr& GunMaterial() {
    static const MaterialPtr material = MakeMaterial({.emission = 1.0f});
    return material;
}

void BuildGunModel(Object& object, int weaponId) {
    const MeshPtr& mesh = GunModelOf(weaponId).mesh;
    // The mesh's origin is in the grip, so the child is shifted back by the middle of its bounds:
    // the shotgun reaches from z = -0.3 to 0.68 and moves by -0.19.
    object.AddChild("Gun", {-mesh->LocalBounds().Centre()}).Add<MeshRenderer>(mesh, GunMaterial(), Shadow::Moving);
}

}  // namespace Corvid::Content
