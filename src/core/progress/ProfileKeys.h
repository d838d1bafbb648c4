/*
 * Names the entries of the store, so that the code that writes a value and the code that reads it
 * agree on its key. The strings are the format of existing saves: after a change to one, the value
 * stored under the old string is no longer found. Numbered entries append their number to a fixed
 * stem, so Weap(3) gives "Weap3".
 */
#pragma once

#include <string>

namespace Corvid::Keys {

// The player's profile. The first five and the weapons are also kept under kSnapshot, as he came to a mission.
inline constexpr const char* kHealthMax = "healthMax";
inline constexpr const char* kHealth = "health";
inline constexpr const char* kArmor = "armor";
inline constexpr const char* kStamina = "stamina";
inline constexpr const char* kMoney = "money";
inline std::string Weap(int id) {
    return "Weap" + std::to_string(id);
}
inline std::string Ammo(int id) {
    return "Ammo" + std::to_string(id);
}
// Put in front of a key by LoadState and SaveState: "M_" and Weap(3) make "M_Weap3". No other key
// here begins with it, so the two records cannot overlap.
inline constexpr const char* kSnapshot = "M_";

inline constexpr const char* kSaveID = "SaveID";
inline constexpr const char* kCloth = "Cloth";
// Shares its stem with kCloth, the outfit worn; the number keeps them apart, as in "Cloth2".
inline std::string ClothOwned(int outfit) {
    return "Cloth" + std::to_string(outfit);
}
// TakeTank acts only on a stored value of exactly 1.
inline constexpr const char* kTank = "Tank";
inline constexpr const char* kFirstPlay = "FirstPlay";

// The state of the world.
inline std::string ItemTaken(int index) {
    return "items_id_" + std::to_string(index);
}
inline std::string BandCleared(int index) {
    return "bandits_id_" + std::to_string(index);
}
inline std::string TankDestroyed(int index) {
    return "tanks_id_" + std::to_string(index);
}
inline std::string PoliceCarGone(int index) {
    return "polcar_id_" + std::to_string(index);
}
inline std::string GarageCarGone(int index) {
    return "garcar_id_" + std::to_string(index);
}
inline std::string TargetFound(int id) {
    return "ShootAch" + std::to_string(id);
}
inline std::string LastCash(int id) {
    return "LastCash" + std::to_string(id);
}
inline std::string AtmBroken(int id) {
    return "Destroy" + std::to_string(id);
}
// The extra "s" sets this apart from the keys of TargetFound.
inline constexpr const char* kTargetsFound = "ShootsAch";
inline constexpr const char* kDay = "Day";
inline constexpr const char* kLastGiftDate = "LastGiftDate";
inline constexpr const char* kQueueMis = "QueueMis";
inline constexpr const char* kPartnerLvl = "PartnerLvl";

// Statistics and hints.
inline constexpr const char* kKills = "Kills";
inline constexpr const char* kCarsSold = "KMs";
inline constexpr const char* kDistTravel = "DistTravel";
inline constexpr const char* kWeapBtn = "WeapBtn";
inline constexpr const char* kMapBtn = "MapBtn";
inline constexpr const char* kMus = "Mus";

// Consent and the rate prompt.
inline constexpr const char* kPrivacyAnswered = "PP";
inline constexpr const char* kConsent = "GDPR";
inline constexpr const char* kRate = "Rate";
inline constexpr const char* kDateRate = "DateRate";

}  // namespace Corvid::Keys
