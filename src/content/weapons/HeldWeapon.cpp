#include "content/weapons/HeldWeapon.h"

#include "content/effects/Effects.h"
#include "content/sound/Sounds.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/Gunsmith.h"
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

/// Turns its object as the minigun's motor runs up and down.
class Barrels : public Component {
public:
    explicit Barrels(MinigunSound& motor) : motor_(motor) {}

private:
    void OnDisable() override { pace_ = 0.0f; }

    void OnFrame() override {
        // Degrees a second. Any faster, and six barrels would seem to turn backwards from frame to frame.
        constexpr float kTopSpeed = 1300.0f;
        pace_ = MoveTowards(pace_, motor_->IsDriven() ? 1.0f : 0.0f, Time::Delta() / MinigunSound::kSpinUp);
        Self().Turn(Quat::AngleAxis(pace_ * kTopSpeed * Time::Delta(), kForward));
    }

    Ref<MinigunSound> motor_;
    float pace_ = 0.0f;  ///< The share of the top speed.
};

MeshRenderer& Show(Object& part, const MeshPtr& mesh) {
    MeshRenderer& renderer = part.Add<MeshRenderer>(mesh, GunMaterial(), Shadow::Moving);
    renderer.drawDistance = kDrawDistance;
    return renderer;
}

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

/// Parts the barrels from the rest of `gun`, so that they can turn.
void AddMotor(Object& root, MeshRenderer& gun) {
    static const MeshPtr body = Gunsmith::Forge(&Gunsmith::MinigunBody);
    static const MeshPtr barrels = Gunsmith::Forge(&Gunsmith::MinigunBarrels);
    MinigunSound& whine = root.Add<MinigunSound>();
    whine.source = root.Add<AudioSource>();
    whine.gunClips = {Clip(Sound::MinigunSpinUp), Clip(Sound::MinigunSpin), Clip(Sound::MinigunSpinDown)};

    gun.mesh = body;
    Show(gun.Self().AddChild("Barrels", {kUp * Gunsmith::kMinigunAxis}), barrels).Self().Add<Barrels>(whine);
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
    MeshRenderer& parts = Show(gun.AddChild("Parts"), model.mesh);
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
    if (weaponId == WeaponId::kMinigun) AddMotor(root, parts);
    if (weaponId == WeaponId::kFlame) muzzle.Add<FlameDamage>();
}

}  // namespace Corvid::Content
