#pragma once

#include <string>
#include <string_view>

#include "missions/director/RepeatMissions.h"

namespace Corvid::AnalyticsEvent {

// The names of the analytics events. Letter case matters.
inline constexpr const char* TAXI_START = "taxi_start";
inline constexpr const char* TAXI_COMPLETE = "taxi_complete";
inline constexpr const char* CARGO_START = "cargo_start";
inline constexpr const char* CARGO_COMPLETE = "cargo_complete";
inline constexpr const char* DEATH_IN_CAR = "death_in_car";
inline constexpr const char* DEATH_WITHOUT_MIS = "death_without_mis";
inline constexpr const char* DEATH_FROM_POLICE = "death_from_police";
inline constexpr const char* DEATH_FROM_PEOPLE = "death_from_people";
inline constexpr const char* DEATH_FROM_EXPLOSION = "death_from_explosion";
inline constexpr const char* WEAPON_BUTTON = "weapon_button";
inline constexpr const char* SETTINGS_BTN = "settings_btn";
inline constexpr const char* PEOPLE_DEATH = "people_death";
inline constexpr const char* POLICE_DEATH = "police_death";
inline constexpr const char* BANDITS_DEATH = "bandits_death";

/// "mis_CarPoints_start" and its like; `moment` is "start", "end" or "death".
inline std::string OfMission(RepeatMissions mission, std::string_view moment) {
    return "mis_" + std::string(NameOf(mission)) + "_" + std::string(moment);
}

}  // namespace Corvid::AnalyticsEvent
