/*
 * Describes the pools of reusable effects and projectiles and hands them to one ObjectPooler,
 * which later stages reach through scene.effects. A pool is a build function, a tag and a number
 * of copies. The effects share BuildEffect and differ by their row in the table, while the three
 * projectiles bring their own build functions.
 */
#include "content/city/Life.h"
#include "content/effects/Effects.h"
#include "content/scenes/game/GameScene.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Projectiles.h"
#include "core/hub/Deactivating.h"
#include "core/hub/ObjectPooler.h"
#include "core/projectiles/GrenadePath.h"
#include "platform/audio/AudioSource.h"

namespace Corvid::Content {
namespace {

constexpr int kProjectileCopies = 6;

struct Effect {
    const char* tag;
    ParticleSystem& (*add)(Object&);
    int copies;
    float lifetime;  ///< Seconds.
    std::optional<Sound> sound;
    float loudWithin = 0.0f;  ///< Metres.
};

constexpr Effect kEffects[] = {
    {PoolTags::kHit, AddBulletHit, 32, 0.8f, Sound::BulletImpact, 3.0f},
    {PoolTags::kBlood, AddBlood, 20, 0.6f},
    {PoolTags::kExpl, AddExplosion, 8, 3.0f, Sound::Explosion, 22.0f},
    {PoolTags::kBigExpl, AddBigExplosion, 5, 4.0f, Sound::BigExplosion, 30.0f},
    {PoolTags::kBox, AddCrateDebris, 4, 2.5f, Sound::CrateCrash, 8.0f},
    {PoolTags::kLight, AddElectricSparks, 2, 2.2f},
    {PoolTags::kNews, AddConfetti, 2, 2.5f},
    {PoolTags::kMuzzle, AddCannonFlash, 4, 1.3f},
    {City::kHydrantEffect, AddHydrantSpray, 3, 12.0f, Sound::Splash, 8.0f},
    {City::kLitterEffect, AddScatteredPaper, 4, 3.0f, Sound::CrateCrash, 5.0f},
};

void BuildEffect(Object& root, const Effect& effect, int copy) {
    constexpr float kAudibleReach = 10.0f;  ///< Times the distance within which it is loud.
    root.name = effect.tag;
    effect.add(root);
    root.Add<Deactivating>(effect.lifetime);
    // A row without a sound gets no AudioSource, and its loudWithin stays unused.
    if (!effect.sound) return;
    const std::vector<ClipPtr> variants = Clips(*effect.sound);
    AudioSource& source = root.Add<AudioSource>();
    // Deals the variants out in turn: with three of them, copies 0 to 4 get 0, 1, 2, 0, 1. There
    // must be at least one, since the remainder is taken by their number.
    source.clip = variants[copy % variants.size()];
    source.playOnEnable = true;
    source.spatialBlend = 1.0f;
    source.minDistance = effect.loudWithin;
    // An explosion that is loud within 22 m gets a maximum distance of 220 m.
    source.maxDistance = effect.loudWithin * kAudibleReach;
}

}  // namespace

void AddEffectPools(GameScene& scene) {
    Object& root = Object::Create("Effect pools");
    ObjectPooler& pooler = root.Add<ObjectPooler>();
    pooler.poolTransform = root;
    for (const Effect& effect : kEffects) {
        // The row is captured by reference, which holds after this function returns because the
        // table has static lifetime. The copy's place among its siblings serves as its number, so
        // it must already be under its parent when this runs.
        const auto build = [&effect](Object& copy) { BuildEffect(copy, effect, copy.SiblingIndex()); };
        pooler.pools.push_back({build, effect.tag, effect.copies});
    }
    pooler.pools.push_back({BuildTankShell, PoolTags::kTankRocket, kProjectileCopies});
    pooler.pools.push_back({BuildGrenade, GrenadeAsset()->name, kProjectileCopies});
    pooler.pools.push_back({BuildRocket, RocketAsset()->name, kProjectileCopies});
    scene.effects = pooler;
}

}  // namespace Corvid::Content
