/*
 * Turns one table of weapon figures into two sets of Weapon objects, one for the player and one
 * for everyone else. MakeWeapon does the work for each row, helped by Voice for sounds, AimedHand
 * for the right hand and Kick for recoil. Both sets follow the table's row order, so sorting or
 * inserting rows moves weapons in both lists. The sets differ in damage, in spare rounds and in
 * whether a weapon gets the player's AimLinks.
 */
#include "content/weapons/Armoury.h"

#include <optional>

#include "content/sound/Sounds.h"
#include "content/weapons/GunModels.h"
#include "content/weapons/HeldWeapon.h"
#include "core/weapons/Weapon.h"

namespace Corvid::Content {
namespace {

// A pistol's 20 becomes 5 in other hands; the fists use the share below, so their 16 becomes 8.
constexpr float kAIGunShare = 0.25f;  ///< Of the player's damage.
constexpr float kAIFistShare = 0.5f;
/// Nobody but the player can pick up rounds, and a person keeps his count from one use to the next.
constexpr int kAIRounds = 1'000'000;
constexpr float kDamageScatter = 0.12f;

struct Recoil {
    float climb = 0.0f;  ///< Degrees.
    float push = 0.0f;   ///< Metres.
};

struct Row {
    int id;
    WeaponType type;
    Sound voice;
    // Zero is a signal as well as a number: MakeWeapon sets useGren for it.
    float damage;
    float fireRate;
    int magazine;
    int carried;
    float range;
    float spread;  ///< A standing shot strays by about 2.4 cm times this at full range.
    Recoil recoil;
    int pellets = 1;
};

using namespace WeaponId;
using enum WeaponType;

// A citizen has 45 health, an officer 70 and a soldier 130. Launchers and the flame do their damage otherwise.
// clang-format off
constexpr Row kRows[] = {
    // id              type     voice                   damage  rate    rounds     range   spread  recoil
    {kFists,           melee,   Sound::Punch,            16.0f, 0.42f,    1,   0,    2.0f,  0.0f, {}},
    {kPistol,          pistol,  Sound::Pistol,           20.0f, 0.28f,   12,  96,   60.0f, 22.0f, {14.0f, 0.05f}},
    {kRevolver,        pistol,  Sound::Revolver,         52.0f, 0.65f,    6,  48,   70.0f, 14.0f, {34.0f, 0.1f}},
    {kUzi,             pistol,  Sound::Uzi,              11.0f, 0.075f,  32, 192,   45.0f, 36.0f, {4.0f, 0.03f}},
    {kScorp,           pistol,  Sound::Scorp,            14.0f, 0.06f,   20, 180,   50.0f, 30.0f, {5.0f, 0.035f}},
    {kShotgun,         rifle,   Sound::Shotgun,          14.0f, 0.85f,    6,  48,   28.0f, 22.0f, {17.0f, 0.11f}, 8},
    {kApc9,            rifle,   Sound::Apc9,             17.0f, 0.09f,   30, 180,   65.0f, 26.0f, {2.0f, 0.025f}},
    {kM16,             rifle,   Sound::M16,              23.0f, 0.11f,   30, 180,  100.0f, 28.0f, {3.0f, 0.04f}},
    {kAk47,            rifle,   Sound::Ak47,             31.0f, 0.125f,  30, 180,   90.0f, 40.0f, {5.0f, 0.055f}},
    {kSniper,          rifle,   Sound::Sniper,          160.0f, 1.1f,     5,  30,  300.0f,  2.0f, {12.0f, 0.1f}},
    {kGrenadeLauncher, rifle,   Sound::GrenadeLauncher,   0.0f, 0.8f,     6,  18,   60.0f,  0.0f, {12.0f, 0.09f}},
    {kRpg,             rocket,  Sound::Rpg,               0.0f, 1.0f,     1,   8,  200.0f,  0.0f, {8.0f, 0.12f}},
    {kFlame,           flame,   Sound::Flame,             0.0f, 0.1f,   100, 300,    9.0f,  0.0f, {0.6f, 0.012f}},
    {kMinigun,         minigun, Sound::Minigun,          22.0f, 0.045f, 200, 600,   80.0f, 48.0f, {1.5f, 0.03f}},
};
// clang-format on

/// Kicks at once and settles over the rest of the cycle.
Curve Kick(float peak) {
    // Both ends are zero, so a shot leaves no lasting offset.
    return Curve::Eased({{0.0f, 0.0f}, {0.12f, peak}, {1.0f, 0.0f}});
}

IKPositions AimedHand(WeaponType type) {
    if (type == melee) return {};
    // The handlings begin with the type whose value is 1, hence the step back by one. Fists have
    // left by now, as they have no grip to look up.
    const Grip& aimed = kHandlings[static_cast<int>(type) - 1].aimed;
    return {aimed.Wrist(kRightSide).position - kAimPivot, {kFistAheadPitch, 0.0f, 0.0f}};
}

W_AudioHolder Voice(const Row& row) {
    constexpr float kPitchScatter = 0.05f;
    W_AudioHolder audio{.firing = {Clips(row.voice), 1.0f - kPitchScatter, 1.0f + kPitchScatter}};
    // Fists need no sound for reloading or for an empty magazine.
    if (row.type == melee) return audio;
    audio.reload = {Clips(row.type == rocket ? Sound::ReloadRocket : Sound::Reload)};
    audio.empty = {Clips(Sound::EmptyClick)};
    return audio;
}

// `links` also tells whose weapon it is: present means the player with the row's rounds, absent
// means kAIRounds.
WeaponPtr MakeWeapon(const Row& row, float damageShare, const std::optional<AimLinks>& links) {
    // The model's lambda must copy `links`, since the reference is to a temporary that is gone
    // soon after this returns, while the weapon keeps the lambda. The copy shares the same
    // variables. Recoil climb is handed over as a share of 90 degrees, so the pistol's 14 gives a
    // peak of 0.156, and push is negated because guns point along +z.
    return Share<Weapon>(
        {.id = row.id,
         .m_h_ik = AimedHand(row.type),
         .model = [id = row.id, links](Object& root) { BuildHeldWeapon(root, id, links ? &*links : nullptr); },
         .audio = Voice(row),
         .bulletAmount = row.pellets,
         .spread = row.spread,
         .range = row.range,
         .fireRate = row.fireRate,
         .magazineAmmo = row.magazine,
         .maxAmmo = links ? row.carried : kAIRounds,
         .damage = row.damage * damageShare,
         .randomDamage = row.damage * damageShare * kDamageScatter,
         .scope = row.id == kSniper,
         .useGren = row.damage == 0.0f,
         .weaponType = row.type,
         .recoilY = Kick(row.recoil.climb / 90.0f),
         .recoilZ = Kick(-row.recoil.push)});
}

}  // namespace

std::vector<WeaponPtr> PlayerWeapons(const AimLinks& links) {
    std::vector<WeaponPtr> weapons;
    for (const Row& row : kRows) weapons.push_back(MakeWeapon(row, 1.0f, links));
    return weapons;
}

std::vector<WeaponPtr> AIWeapons() {
    std::vector<WeaponPtr> weapons;
    for (const Row& row : kRows)
        weapons.push_back(MakeWeapon(row, row.type == melee ? kAIFistShare : kAIGunShare, std::nullopt));
    return weapons;
}

}  // namespace Corvid::Content
