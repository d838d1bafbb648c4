/*
 * Counts what a run got round to: how often and how long each state held, kills, missions begun
 * and taps. Look is meant to be called once a frame and finds beginnings by comparing with what
 * the previous call left behind, while Table lays out the totals at the end.
 */
#include "soak/Tally.h"

#include <fmt/core.h>

#include "content/missions/Story.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/progress/ProfileKeys.h"
#include "frontend/pause/GameMenu.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "population/police/PoliceManager.h"
#include "soak/Situation.h"

namespace Corvid::Soak {
namespace {

// Takes the flag as a template argument, so each kind of vehicle becomes a plain function that
// fits the table below.
template <bool DriveVehicle::*kind>
bool IsRiding() {
    return IsSeated() && PlayerStates().Self().Need<DriveVehicle>().*kind;
}

// Goes by the wording of the banner, so new wording there would change this count.
bool IsWinning() {
    const Object& banner = *PlayerManager::inst->massiveText;
    return banner.IsActive() && banner.GetInChildren<Text>(Search::All)->text.ends_with("success");
}

// The rows of the table appear in this order, and spells_ is matched to them by index. States may
// overlap: four stars also count as wanted. None is asked outside the city, which is why the first
// can simply say true.
const struct {
    const char* name;
    bool (*holds)();
} kStates[] = {
    {"in the city", [] { return true; }},
    {"aiming", [] { return PlayerStates().states.isAiming; }},
    {"wanted", [] { return PoliceManager::inst->stars > 0; }},
    {"at four stars", [] { return PoliceManager::inst->stars == 4; }},
    {"swimming", [] { return PlayerStates().states.isSwiming; }},
    {"in a car", IsRiding<&DriveVehicle::gettingOnCar>},
    {"on a bike", IsRiding<&DriveVehicle::gettingOnBike>},
    {"in a helicopter", IsRiding<&DriveVehicle::gettingOnHeli>},
    {"in a tank", IsRiding<&DriveVehicle::gettingOnTank>},
    {"in a boat", IsRiding<&DriveVehicle::gettingOnBoat>},
    {"on a job", [] { return MissionController::inst->missionInProgress; }},
    {"on a mission", IsOnMission},
    {"winning one", IsWinning},
    {"dead", [] { return !IsAlive(); }},
    {"paused", GameMenu::IsOpen},
};

std::string List(const char* title, const std::map<std::string, int>& counts) {
    std::string text;
    // Two taps on "Get in" and five on "Pause" give "taps: Get in 2, Pause 5", sorted by name as
    // the map is.
    for (const auto& [name, count] : counts) text += fmt::format("{} {} {}", text.empty() ? "" : ",", name, count);
    return fmt::format("{}:{}\n", title, text);
}

}  // namespace

Tally::Tally() : spells_(std::size(kStates)) {}

void Tally::Look() {
    for (std::size_t i = 0; i < spells_.size(); ++i) {
        Spells& spells = spells_[i];
        const bool holds = IsInCity() && kStates[i].holds();
        // Only the change from off to on counts: a state that holds for 90 frames running is one
        // spell.
        if (holds && !spells.running) ++spells.count;
        // Real time, so a pause gathers seconds although the game stands still.
        if (holds) spells.seconds += Time::RealDelta();
        spells.running = holds;
    }
    if (IsInCity()) {
        LookAtProgress();
    } else {
        // Forgets the baseline, because the profile may be another one when the city comes back.
        lastKills_ = -1;
    }
}

void Tally::LookAtProgress() {
    const int kills = Store::GetInt(Keys::kKills);
    // The first look only sets the baseline. If it was 40 and the store now says 43, three kills
    // are added.
    if (lastKills_ >= 0) kills_ += kills - lastKills_;
    lastKills_ = kills;
    // exchange gives back the previous value, so a mission is counted on the frame it begins and
    // not again while it lasts.
    if (!std::exchange(onMission_, IsOnMission()) && onMission_) {
        ++missions_[Content::ChapterOf(RepeatMissionManager::inst->currentMission.repeatMission).title];
    }
}

std::string Tally::Table() const {
    std::string text = fmt::format("{:<16}{:>6}{:>9}\n", "", "times", "seconds");
    for (std::size_t i = 0; i < spells_.size(); ++i) {
        text += fmt::format("{:<16}{:>6}{:>9.0f}\n", kStates[i].name, spells_[i].count, spells_[i].seconds);
    }
    return text + fmt::format("{:<16}{:>6}\n", "kills", kills_) + List("missions", missions_) + List("taps", taps_);
}

}  // namespace Corvid::Soak
