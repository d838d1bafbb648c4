/*
 * Prepares the stored profile that a run starts from. WriteRandomProfile draws a believable player
 * and writes him out; SpoilProfile then overwrites about 70 percent of the keys, and has to come
 * second because it works on what the store holds by then. Both draw from the caller's Rng, so
 * adding or moving a draw changes what a given seed plays.
 */
#include "soak/Profiles.h"

#include <limits>

#include "autopilot/Profile.h"
#include "content/city/Places.h"
#include "content/missions/Story.h"
#include "core/progress/ProfileKeys.h"
#include "core/services/SettingsKeys.h"
#include "platform/store/StoreSystem.h"

namespace Corvid::Soak {
namespace {

using namespace Keys;

constexpr float kNewcomerShare = 0.1f;
constexpr float kSpoiledShare = 0.7f;
constexpr float kWrongTypeShare = 0.15f;
constexpr int kIndexedKeys = 16;  ///< Of each family.

constexpr int kMostInt = std::numeric_limits<int>::max();
// The lowest int is written as -kMostInt - 1, since its positive counterpart does not fit an int.
constexpr int kInts[] = {-kMostInt - 1, -1000, -2, -1, 0, 1, 2, 7, 99, 100000, kMostInt - 1, kMostInt};
constexpr float kFloats[] = {
    -kInfinity, -1e30f, -1.0f, 0.0f, 1e-30f, 1e9f, 3e38f, kInfinity, std::numeric_limits<float>::quiet_NaN()};
// The two 64-bit limits, unsigned and signed, are followed by a number beyond both. February 31
// has the form of a date but is none.
constexpr const char* kTexts[] = {"",
                                  "-1",
                                  "0",
                                  "18446744073709551615",
                                  "9223372036854775807",
                                  "99999999999999999999999999",
                                  "{} %s %n",
                                  "\xff\xfe\xc3",
                                  "Monday, February 31, 0000",
                                  "Friday, December 31, 9999"};

/// Those that a profile need not hold yet, each with a value of its type.
StoredValues KnownKeys() {
    StoredValues keys;
    for (const char* key :
         {kCloth, kTargetsFound, kDay, kPartnerLvl, kKills, kCarsSold, kWeapBtn, kMapBtn, kMus, kPrivacyAnswered,
          kConsent, kRate, SettingsKeys::kVehicles.key, SettingsKeys::kPeople.key}) {
        keys[key] = 0;
    }
    for (const char* key : {kStamina, kDistTravel, SettingsKeys::kSensitivity.key, SettingsKeys::kRenderDistance.key,
                            SettingsKeys::kEffects.key, SettingsKeys::kMusic.key}) {
        // The f matters: the type stored here is what SpoilProfile takes for the key's own. A
        // plain 0 would make it an int.
        keys[key] = 0.0f;
    }
    keys[kDateRate] = "";
    for (int i = 0; i < kIndexedKeys; ++i) {
        for (const auto family :
             {ClothOwned, ItemTaken, BandCleared, TankDestroyed, PoliceCarGone, GarageCarGone, TargetFound}) {
            keys[family(i)] = 0;
        }
        keys[LastCash(i)] = keys[AtmBroken(i)] = "";
    }
    for (const int id : Profile::EveryGun()) keys[Weap(id)] = keys[Ammo(id)] = 0;
    return keys;
}

/// `type` is an index into StoredValue.
StoredValue Nonsense(Rng& rng, std::size_t type) {
    // The order must match the alternatives of StoredValue, as type indexes this array. All three
    // are drawn each time, so the number of draws does not hang on the type. The pick for a wrong
    // type is made among all three, so only about 10 percent really come out wrong: 0.15 times two
    // thirds.
    const StoredValue values[] = {rng.Pick(kInts), rng.Pick(kFloats), rng.Pick(kTexts)};
    return rng.Chance(kWrongTypeShare) ? rng.Pick(values) : values[type];
}

}  // namespace

void WriteRandomProfile(Rng& rng) {
    if (rng.Chance(kNewcomerShare)) return Profile{.giftDue = true, .firstPlay = true}.Write();

    const int steps = static_cast<int>(Content::Story().size());
    // The story step is drawn from three times the range and capped: with 10 steps, draws of 10 to
    // 29 all become 10, so about two profiles in three have the story finished. Health of 200 is
    // listed twice to make it twice as likely. Initialisers run in the order written, which keeps
    // the draws repeatable.
    Profile profile{.money = rng.Pick(std::array{0, 900, 20000, 500000}),
                    .health = rng.Pick(std::array{30, 100, 200, 200, 600}),
                    .armour = rng.Range(0, 51),
                    .rounds = rng.Pick(std::array{3, 100, 2000}),
                    .savePoint = rng.Range(-1, static_cast<int>(Content::City::Places::Get().savePoints.size())),
                    .storyStep = std::min(rng.Range(0, 3 * steps), steps),
                    .tank = rng.Chance(0.5f),
                    .giftDue = rng.Chance(0.3f)};
    for (const int id : Profile::EveryGun()) {
        if (rng.Chance(0.85f)) profile.weapons.push_back(id);
    }
    profile.Write();
}

void SpoilProfile(Rng& rng) {
    StoreSystem& store = StoreSystem::Get();
    StoredValues keys = KnownKeys();
    // insert does not replace, so a key found in both keeps the type listed in KnownKeys. Going
    // through this copy also lets Set change the store during the loop.
    keys.insert(store.Values().begin(), store.Values().end());
    for (const auto& [key, value] : keys) {
        if (rng.Chance(kSpoiledShare)) store.Set(key, Nonsense(rng, value.index()));
    }
}

}  // namespace Corvid::Soak
