/*
 * Builds what the launchers fire, and the ribbon that previews a grenade's arc. A grenade or
 * rocket is made from an asset of flight and blast figures, a forged mesh and the parts that
 * BuildProjectile gives both, then gets a trail of its own. Assets, meshes and the ribbon's
 * material are function-local statics, made on first use and shared by every object built later.
 */
#include "content/weapons/Projectiles.h"

#include "content/effects/Effects.h"
#include "content/kit/Palette.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/Gunsmith.h"
#include "core/hub/Layer.h"
#include "core/projectiles/Bullet.h"
#include "core/projectiles/PathPreview.h"
#include "platform/effects/Trail.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

void BuildProjectile(Object& root, const std::shared_ptr<const BulletObject>& asset, const MeshPtr& mesh) {
    root.name = asset->name;
    root.SetLayer(Layer::kProjectiles);
    root.Add<Bullet>().bullet = asset;
    // The asset has its own gravity, 0 for the rocket, so the engine's stays off; with it on, a
    // rocket would sag. Frozen rotation keeps knocks from spinning the body.
    root.Add<Body>({.useGravity = false, .freeze = Freeze::Rotation});
    root.Add<SphereCollider>({.radius = 0.12f});
    root.Add<MeshRenderer>(mesh, GunMaterial());
}

}  // namespace

const std::shared_ptr<const BulletObject>& GrenadeAsset() {
    // The launcher's path and the grenades share this one asset, so a changed figure reaches both.
    // It is const because each holder sees the same copy.
    static const std::shared_ptr<const BulletObject> asset = Share<BulletObject>({.name = "Grenade",
                                                                                  .velocity = 26.0f,
                                                                                  .gravity = 9.81f,
                                                                                  .step = 0.04f,
                                                                                  .destroyTime = 4.0f,
                                                                                  .explosionRadius = 5.0f,
                                                                                  .centerDamage = 140.0f});
    return asset;
}

const std::shared_ptr<const BulletObject>& RocketAsset() {
    static const std::shared_ptr<const BulletObject> asset = Share<BulletObject>({.name = "Rocket",
                                                                                  .velocity = 55.0f,
                                                                                  .gravity = 0.0f,
                                                                                  .step = 0.05f,
                                                                                  .destroyTime = 4.0f,
                                                                                  .explosionRadius = 7.0f,
                                                                                  .centerDamage = 260.0f});
    return asset;
}

void BuildGrenade(Object& root) {
    static const MeshPtr mesh = Gunsmith::Forge(&Gunsmith::Grenade);
    BuildProjectile(root, GrenadeAsset(), mesh);
    Trail& trail = root.Add<Trail>();
    trail.width = 0.08f;
    trail.color = Palette::kChalk.WithAlpha(0.6f);
}

void BuildRocket(Object& root) {
    static const MeshPtr mesh = Gunsmith::Forge(&Gunsmith::Rocket);
    BuildProjectile(root, RocketAsset(), mesh);
    // Turned half round, so that the exhaust points backwards.
    AddRocketTrail(root.AddChild("Exhaust", At(kZero, 180.0f)));
}

void BuildPathPreview(Object& root) {
    // Unlit, the ribbon keeps its colour in shade; two-sided, it can be seen from below as well as
    // from above.
    static const MaterialPtr material = MakeMaterial(
        {.color = Palette::kDanger.WithAlpha(0.9f), .blend = Blend::Alpha, .lit = false, .twoSided = true});
    root.name = "Path preview";
    // Starts with no mesh, as there is no arc yet when the object is built.
    root.Add<MeshRenderer>(nullptr, material);
    root.Add<PathPreview>().width = 0.04f;
}

}  // namespace Corvid::Content
