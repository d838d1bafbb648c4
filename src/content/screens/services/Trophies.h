/*
 * Holds the fixed tables that join the ids of the games service to the symbols and words shown for
 * them. The panels walk the tables by position and keep their rows in the same order, while the
 * toast searches the achievements by id. An entry added here therefore gets its row, and an
 * achievement its toast, without further code.
 */
#pragma once

#include "content/screens/theme/Symbols.h"
#include "frontend/services/GPGSIds.h"

namespace Corvid::Content {

/// How an achievement or a leaderboard is shown.
struct Trophy {
    // The key for progress, best scores and unlock notices, so it has to be unique within its
    // table. It also names the row's object.
    const char* id;
    const char* symbol;
    const char* title;
    // The smaller second line of a row. The toast leaves it out and shows the title alone.
    const char* text;
};

/// Those that can be won, roughly in the order in which they will be.
inline constexpr Trophy kAchievements[] = {
    {GPGSIds::achievement_mission_shooter, Symbol::kAim, "Steady Hand", "Pass the shooting range."},
    {GPGSIds::achievement_best_driver, Symbol::kFlag, "Chequered Flag", "Win the street race."},
    {GPGSIds::achievement_taxi_driver, Symbol::kTaxi, "Keep the Change", "Deliver a taxi fare."},
    {GPGSIds::achievement_transporter, Symbol::kTruck, "This Side Up", "Deliver a load of cargo."},
    {GPGSIds::achievement_mission_auto_theft_1, Symbol::kCar, "Valet Service", "Steal a parked car to order."},
    {GPGSIds::achievement_mission_auto_theft_2, Symbol::kCar, "Moving Target", "Steal a car that is under way."},
    {GPGSIds::achievement_auto_theft, Symbol::kMoney, "One Careful Owner", "Sell a stolen car."},
    {GPGSIds::achievement_no_police, Symbol::kPolice, "Public Enemy", "Take down a police officer."},
    {GPGSIds::achievement_transporter_truck, Symbol::kTruck, "Long Haul", "Bring the trailer home."},
    {GPGSIds::achievement_mission_rembo, Symbol::kPeople, "Pecking Order", "Clear out the gang's ground."},
    {GPGSIds::achievement_mission_sniper, Symbol::kEye, "Bird's-Eye View", "Finish the sniper job."},
    {GPGSIds::achievement_mission_rocket, Symbol::kFire, "Special Effects", "Finish the rocket job."},
    {GPGSIds::achievement_karmageddon, Symbol::kWarning, "Last Car Running", "Win in the car arena."},
    {GPGSIds::achievement_bloody_party, Symbol::kMusic, "Closing Time", "Shut down the night club."},
    {GPGSIds::achievement_mission_tank_gunship, Symbol::kShield, "Heavy Traffic", "Win the tank battle."},
    {GPGSIds::achievement_mission_helicopter_gunship, Symbol::kBolt, "Clipped Wings", "Bring down the gunship."},
    {GPGSIds::achievement_secret_15_objects, Symbol::kTarget, "Shiny Things", "Hit all 15 hidden targets."},
};

// Each entry takes 96 units of a leaderboard panel whose height is fixed and which does not
// scroll, so a longer table needs a taller panel in AddLeaderboards.
inline constexpr Trophy kLeaderboards[] = {
    {GPGSIds::leaderboard_total_mileage, Symbol::kMap, "Mileage", "Kilometres driven"},
    {GPGSIds::leaderboard_auto_theft_account, Symbol::kCar, "Car Dealer", "Stolen cars sold"},
    {GPGSIds::leaderboard_ruthless, Symbol::kAim, "Ruthless", "People taken down"},
};

}  // namespace Corvid::Content
