#include "content/weapons/HeldWeapon.h"

#include "content/effects/Effects.h"
#include "content/sound/Sounds.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/Projectiles.h"
#include "core/projectiles/BulletPath.h"
#include "core/weapons/FlameDamage.h"
#include "core/weapons/MinigunSound.h"
#include "core/weapons/Weapon.h"
#include "core/weapons/WeaponHook.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

constexpr float kDrawDistance = 70.0f;

void AddLauncher(Object& root, Object& muzzle, int weaponId, const AimLinks& links) {
    const bool lobs = weaponId == WeaponId::kGrenadeLauncher;
    BulletPath& path = root.Add<BulletPath>();
    path.bullet = lobs ? GrenadeAsset() : RocketAsset();
    if (lobs) path.pathPreview = BuildPathPreview;
    path.aim = muzzle;
    path.grenadeVerticalAngleInput = links.grenadeVerticalAngle;
    path.grenadeHorizontalAngleInput = links.grenadeHorizontalAngle;
    path.isAiming = links.isAiming;
}

void AddWhine(Object& root) {
    MinigunSound& whine = root.Add<MinigunSound>();
    whine.source = root.Add<AudioSource>();
    whine.gunClips = {Clip(Sound::MinigunSpinUp), Clip(Sound::MinigunSpin), Clip(Sound::MinigunSpinDown)};
}

}  // namespace

void BuildHeldWeapon(Object& root, int weaponId, const AimLinks* links) {
    root.name = "Weapon";
    WeaponHook& hook = root.Add<WeaponHook>();
    hook.scope = links ? links->isScope : Share<BoolVariable>();
    if (weaponId == WeaponId::kFists) return;

    // The scope's view hides the children of the first child, so the mesh is one of those.
    const GunModel& model = GunModelOf(weaponId);
    Object& gun = root.AddChild("Gun", {Rest::kPalm, FistAhead().Inverse()});
    gun.AddChild("Parts").Add<MeshRenderer>(model.mesh, GunMaterial(), Shadow::Moving).drawDistance = kDrawDistance;
    hook.leftHandIK = gun.AddChild("Left Hand", model.support.Wrist(kLeftSide));
    Object& muzzle = gun.AddChild("Muzzle", {model.muzzle});
    if (weaponId == WeaponId::kFlame) {
        AddFlameJet(muzzle);
    } else {
        AddMuzzleFlash(muzzle, model.flash);
    }

    // What follows listens to the player's controls.
    if (!links) return;
    if (weaponId == WeaponId::kGrenadeLauncher || weaponId == WeaponId::kRpg)
        AddLauncher(root, muzzle, weaponId, *links);
    if (weaponId == WeaponId::kMinigun) AddWhine(root);
    if (weaponId == WeaponId::kFlame) muzzle.Add<FlameDamage>();
}

}  // namespace Corvid::Content
