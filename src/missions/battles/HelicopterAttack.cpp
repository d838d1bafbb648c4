/*
 * Drives the gunship's attack as an endless routine that mixes minigun bursts with single rockets
 * announced by a marker. Shooting awaits one weapon at a time, so the two never overlap. The guns,
 * the sound and `_explosion` are shared with StopAttack, which can cut the routine off at a wait
 * and so has to switch off whatever it left on.
 */
#include "core/hub/GameManager.h"
#include "core/projectiles/GunshipWeapons.h"
#include "missions/battles/Helicopter.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Physics.h"

namespace Corvid {
namespace {

constexpr float kPause = 2.0f;  ///< Seconds before each turn.
constexpr float kSpinUp = 1.5f;
constexpr float kBurstTime = 2.8f;
constexpr float kRocketWarning = 2.0f;
constexpr float kAfterRocket = 1.0f;
constexpr float kSecondBurstChance = 1.0f / 3.0f;
constexpr float kAimHeight = 0.6f;

}  // namespace

Routine Helicopter::Shooting() {
    for (;;) {
        co_await FireMinigun();
        // One time in three the rocket is skipped, and the next burst follows after only its own
        // pause.
        if (!Random().Chance(kSecondBurstChance)) co_await FireRocket();
    }
}

Routine Helicopter::FireMinigun() {
    co_await GameSeconds(kPause);
    source->Play();
    co_await GameSeconds(kSpinUp);
    ShowGuns(true);
    for (float elapsed = 0.0f; elapsed < kBurstTime; elapsed += Time::kStep) {
        RotateGun(*gun1);
        if (gun2) RotateGun(*gun2);
        co_await NextStep();
    }
    ShowGuns(false);
}

Routine Helicopter::FireRocket() {
    co_await GameSeconds(kPause);
    // The point is fixed before the warning, so the rocket is aimed at where the player was two
    // seconds earlier.
    const Vec3 mark = DirectionToPlayer();
    DestroyExplosionPrefab();
    _explosion = Instantiate(explosionPreview, mark);
    _explosion->SetLocalScale(kOne * radiusExpl);
    _explosion->SetActive(true);
    co_await GameSeconds(kRocketWarning);

    source->PlayOneShot(rocketClip);
    const Vec3 muzzle = (gun2 && Random().Chance(0.5f) ? gun2 : gun1)->Position();
    Object& rocket = RepeatMissionManager::inst->Own(Instantiate(rocketPrefab, muzzle, Quat::Look(mark - muzzle)));
    Ref<Rocket>(rocket.GetInChildren<Rocket>())->gunship = this;
    co_await GameSeconds(kAfterRocket);
    // With `|=` a move that was already asked for survives a failed draw.
    changePosition |= Random().Chance(0.5f);
}

void Helicopter::ShowGuns(bool show) {
    // The sound starts 1.5 seconds before the guns show, so showing them must leave it alone.
    if (!show) source->Stop();
    for (const auto& gun : {gun1, gun2}) {
        if (!gun) continue;
        gun->SetLocalRotation({});
        gun->SetActive(show);
        if (auto* tracers = show ? gun->GetInChildren<ParticleSystem>() : nullptr) tracers->Play();
    }
}

void Helicopter::StopAttack(bool d) {
    shooting.Stop();
    ShowGuns(false);
    if (d) DestroyExplosionPrefab();
}

void Helicopter::DestroyExplosionPrefab() {
    // The field is emptied first, so a second call finds nothing to destroy.
    if (const Ref<Object> marker = std::exchange(_explosion, {})) marker->Destroy();
}

Vec3 Helicopter::DirectionToPlayer() const {
    const Vec3 player = GameManager::instance->player->Position();
    const auto hit = Physics::Raycast(Self().Position(), player - Self().Position(), kInfinity);
    return hit ? hit->point : player;
}

void Helicopter::RotateGun(Object& gun) const {
    const Vec3 aim = GameManager::instance->player->Position() + kUp * kAimHeight;
    // With `speedRotNose` at 1.5, a step of 0.02 s closes 0.02 * 1.5 * 2 = 6% of the angle left,
    // so the gun trails a moving player.
    gun.SetRotation(Slerp(gun.Rotation(), Quat::Look(aim - gun.Position()), Time::kStep * speedRotNose * 2.0f));
}

}  // namespace Corvid
