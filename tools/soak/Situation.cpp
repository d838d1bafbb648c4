/*
 * Answers questions about the running game by reading its singletons, and changes nothing.
 * IsInCity is the gate: the small queries about the player and the mission dereference objects
 * that it vouches for, so DescribeSituation asks it before any of them.
 */
#include "soak/Situation.h"

#include <fmt/core.h>

#include "content/missions/Story.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/progress/PlayerManager.h"
#include "core/services/LoadingManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace Corvid::Soak {

bool IsInCity() {
    // The scene's index is not enough. PlayerManager must have its instance too, because the
    // functions below use it unchecked.
    return Scenes::ActiveIndex() == SceneIndex::kGame && PlayerManager::inst;
}

Vec3 Feet() {
    return GameManager::instance->player->Position();
}

bool IsAlive() {
    return !PlayerStates().states.isDead;
}

bool IsSeated() {
    return PlayerStates().curState == CharState::car;
}

bool IsOnMission() {
    return RepeatMissionManager::inst->missionOn;
}

bool IsAtLarge() {
    const PlayerManager& progress = *PlayerManager::inst;
    // Being seated is read from the character's state alone, so a sequence of DriveVehicle that is
    // still going on has to be ruled out separately.
    return IsAlive() && !progress.IsEndingPlay() && progress.groupUI->IsActive() && Time::Scale() > 0.0f &&
           !IsOnMission() && !IsSeated() && !PlayerStates().Self().Need<DriveVehicle>().IsInSequence();
}

std::vector<Button*> ButtonsInReach() {
    UiSystem& ui = UiSystem::Get();
    std::vector<Button*> found;
    for (const Canvas* canvas : ui.canvases.Items()) {
        for (Button* button : canvas->Self().GetAllInChildren<Button>()) {
            // A button under nested canvases is met once for each of them, but listed once.
            if (!button->interactable || std::ranges::count(found, button) > 0) continue;
            if (ui.IsReachable(button->Self().Need<Widget>())) found.push_back(button);
        }
    }
    return found;
}

std::string DescribeSituation() {
    if (!IsInCity()) return Scenes::ActiveName();
    const Vec3 feet = Feet();
    std::string text = fmt::format("{:.1f} {:.1f} {:.1f}", feet.x, feet.y, feet.z);
    // While he is seated, the root above him is taken to be the vehicle, so its name says which
    // one.
    if (IsSeated()) text += ", in " + GameManager::instance->player->Root().name;
    if (!IsAlive()) text += ", dead";
    if (IsOnMission()) {
        text += fmt::format(", on \"{}\"",
                            Content::ChapterOf(RepeatMissionManager::inst->currentMission.repeatMission).title);
    }
    // Normal speed goes unmentioned. A dead player in stopped time reads like "12.0 0.5 -3.2,
    // dead, time x 0".
    if (Time::Scale() != 1.0f) text += fmt::format(", time x {}", Time::Scale());
    return text;
}

}  // namespace Corvid::Soak
