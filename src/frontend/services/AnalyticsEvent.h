/*
 * Holds the names under which events are sent to analytics. Fixed events are constants, while the
 * names for ammunition refills and missions are put together by two helpers from a weapon or
 * mission name. GameMenu, for one, passes MAP_BUTTON to Analytics::Send.
 */
#pragma once

#include <string>
#include <string_view>

#include "missions/director/RepeatMissions.h"

namespace Corvid::AnalyticsEvent {

// The names of the analytics events. Letter case matters.
inline constexpr const char* PISTOL = "pistol";
// A weapon's name also serves as the stem for its refill: OfRefill(REVOLVER) gives
// "revolver_ammo". Changing one therefore changes both events.
inline constexpr const char* REVOLVER = "revolver";
inline constexpr const char* UZI = "uzi";
inline constexpr const char* SCORP = "scorp";
inline constexpr const char* APC9 = "apc9";
inline constexpr const char* SHOTGUN = "shotgun";
inline constexpr const char* AK47 = "ak47";
inline constexpr const char* M16 = "m16";
inline constexpr const char* SNIPER = "sniper";
// The spelling is part of the event's name; altering the text would begin a separate event.
inline constexpr const char* GRANEDE = "granede";
inline constexpr const char* FLAME = "flame";
inline constexpr const char* MINIGUN = "minigun";
inline constexpr const char* RPG = "rpg";
inline constexpr const char* HEAL = "heal";
inline constexpr const char* ARMOR = "armor";
inline constexpr const char* HEALTH_UP = "health_up";
inline constexpr const char* STAMINA_UP = "stamina_up";
inline constexpr const char* CLOTHES_1 = "clothes_1";
inline constexpr const char* CLOTHES_2 = "clothes_2";
inline constexpr const char* CLOTHES_3 = "clothes_3";
inline constexpr const char* BUYING_TANK = "buying_tank";
// The game and the main menu have separate names, so their free-money events can be told apart.
inline constexpr const char* FREE_MONEY_GAME = "free_money_game";
inline constexpr const char* FREE_MONEY_MENU = "free_money_menu";
inline constexpr const char* DOUBLE_MONEY = "double_money";
// Taxi and cargo events are fixed names ending in "complete", unlike those from OfMission, which
// end in "end".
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
// GameMenu::MenuUp sends this only while the stored kMapBtn is 0.
inline constexpr const char* MAP_BUTTON = "map_button";
inline constexpr const char* SETTINGS_BTN = "settings_btn";
inline constexpr const char* PEOPLE_DEATH = "people_death";
inline constexpr const char* POLICE_DEATH = "police_death";
inline constexpr const char* BANDITS_DEATH = "bandits_death";

// No rule sends these; a button may, through Utils::Analytics.
inline constexpr const char* DEATH_FROM_WATER = "death_from_water";
inline constexpr const char* DEATH_IN_HELICOPTER = "death_in_helicopter";
inline constexpr const char* FACEBOOK_BTN = "facebook_btn";
inline constexpr const char* VKONTAKTE_BTN = "vkontakte_btn";
inline constexpr const char* RATEGAME_BTN = "rategame_btn";
inline constexpr const char* MOREGAME_BTN = "moregame_btn";

/// "pistol_ammo" and its like.
inline std::string OfRefill(const char* weapon) {
    // `weapon` must not be null, since a std::string cannot be built from a null pointer.
    return std::string(weapon) + "_ammo";
}

/// "mis_CarPoints_start" and its like; `moment` is "start", "end" or "death".
inline std::string OfMission(RepeatMissions mission, std::string_view moment) {
    // The mission's name goes in with its letter case kept, so a renamed mission yields new
    // events. `moment` is not checked, and whatever is passed ends up in the name.
    return "mis_" + std::string(NameOf(mission)) + "_" + std::string(moment);
}

}  // namespace Corvid::AnalyticsEvent
