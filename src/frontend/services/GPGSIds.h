/*
 * Gives code that reports to the games service named constants for the strings that identify
 * achievements and leaderboards. Each value equals its identifier without the achievement_ or
 * leaderboard_ prefix. The strings are what the service is given, so a constant can be renamed
 * freely, but its value has to stay the one the service knows.
 */
#pragma once

namespace Corvid::GPGSIds {

// The games service's names for the achievements and leaderboards.
inline constexpr const char* achievement_auto_theft = "auto_theft";
inline constexpr const char* achievement_transporter = "transporter";
inline constexpr const char* achievement_taxi_driver = "taxi_driver";
inline constexpr const char* achievement_secret_15_objects = "secret_15_objects";
inline constexpr const char* achievement_no_police = "no_police";
inline constexpr const char* achievement_mission_helicopter_gunship = "mission_helicopter_gunship";
inline constexpr const char* achievement_best_driver = "best_driver";
inline constexpr const char* achievement_mission_auto_theft_1 = "mission_auto_theft_1";
inline constexpr const char* achievement_mission_auto_theft_2 = "mission_auto_theft_2";
inline constexpr const char* achievement_karmageddon = "karmageddon";
inline constexpr const char* achievement_mission_rembo = "mission_rembo";
inline constexpr const char* achievement_bloody_party = "bloody_party";
inline constexpr const char* achievement_mission_rocket = "mission_rocket";
inline constexpr const char* achievement_mission_shooter = "mission_shooter";
inline constexpr const char* achievement_mission_sniper = "mission_sniper";
inline constexpr const char* achievement_mission_tank_gunship = "mission_tank_gunship";
inline constexpr const char* achievement_transporter_truck = "transporter_truck";
inline constexpr const char* achievement_wasted = "wasted";
// Boards and achievements are the same type, const char*, so the compiler accepts one in place of
// the other; the prefix is what tells them apart at a call.
inline constexpr const char* leaderboard_auto_theft_account = "auto_theft_account";
inline constexpr const char* leaderboard_total_mileage = "total_mileage";
inline constexpr const char* leaderboard_ruthless = "ruthless";

}  // namespace Corvid::GPGSIds
