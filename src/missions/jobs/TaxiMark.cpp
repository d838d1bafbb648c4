/*
 * Shows a taxi on the minimap while the player could take a job with it. Wanted is asked anew each
 * frame and the icon is added or removed to match; disabling or destroying the component also
 * takes it off.
 */
#include "missions/jobs/TaxiMark.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid {

bool TaxiMark::Wanted() const {
    const MissionController* board = MissionController::inst.Get();
    const RepeatMissionManager* director = RepeatMissionManager::inst.Get();
    if (!board || board->missionInProgress || (director && director->missionOn)) return false;
    if (Self().Need<AIVehicle>().dead) return false;
    const GameManager* game = GameManager::instance.Get();
    // While the player sits in this taxi it is his root object and needs no mark.
    return !game || !game->player || &game->player->Root() != &Self();
}

// Asked every frame rather than on changes: a mission's prologue clears the whole minimap.
void TaxiMark::OnFrame() {
    const Ref<Minimap> minimap = Minimap::Inst();
    if (!minimap) return;
    if (!Wanted()) {
        minimap->RemoveObject(&Self());
    } else if (!minimap->IconOf(Self())) {
        // Added only when there is none yet, so that icons don't pile up frame by frame.
        minimap->AddObject(Self(), MinimapIconKind::Taxi);
    }
}

void TaxiMark::OnDisable() {
    Unmark(Self());
}

void TaxiMark::OnDestroy() {
    Unmark(Self());
}

}  // namespace Corvid
