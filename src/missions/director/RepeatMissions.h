/*
 * Numbers the mission types and names them. The count and the name table both rely on the order of
 * the enumerators, so a new type needs its name at the same position, and one added at the end
 * also moves the count.
 */
#pragma once

#include <string_view>

namespace Corvid {

/// The type of a mission.
enum class RepeatMissions {
    None,
    CarPoints,
    CarTheftOnPoint,
    CarTheftUnderway,
    ShootingRange,
    KillingBandits,
    RPG,
    Sniper,
    HeliPoints,
    Trailer,
    Carmageddon,
    BattleHelic,
    Tanks,
    NightClub,
    Boat,
    TwoHelic,
};

inline constexpr int kMissionTypeCount = static_cast<int>(RepeatMissions::TwoHelic);  ///< Without None.

/// As it is written above.
constexpr std::string_view NameOf(RepeatMissions mission) {
    // Indexed by value: Tanks is 12 and finds the thirteenth entry.
    constexpr std::string_view kNames[] = {
        "None",   "CarPoints",  "CarTheftOnPoint", "CarTheftUnderway", "ShootingRange", "KillingBandits", "RPG",
        "Sniper", "HeliPoints", "Trailer",         "Carmageddon",      "BattleHelic",   "Tanks",          "NightClub",
        "Boat",   "TwoHelic"};
    return kNames[static_cast<int>(mission)];
}

}  // namespace Corvid
