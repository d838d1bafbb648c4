/*
 * Runs the trailer mission as a coroutine with two stops: the truck hitches the trailer at the
 * first and leaves it at the second. Both stops are built from one template, and the coroutine
 * waits frame by frame until a stop sets trig. The first wait also clears trig, or the second
 * would end at once.
 */
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "frontend/services/GPGSIds.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/trailer/TrailerProps.h"

namespace Corvid {

Routine RepeatMissionManager::Trailer(Missions::Trailer& tr) {
    co_await Prologue(Crowd::Stays);
    GameManager::instance->Fog(false);
    // The mission's own, since the next truck and the player's car are put on the very spot where it starts.
    OwnVehicle(tr.trailer_car, *tr.trailer_our_car_pos);
    MarkTrailerPlace(tr.trailer, *tr.trailer_pos_start);
    PutPlayerAt(*tr.trailer_player_pos);
    AudioManager::inst->MissionMusic(tr.music);
    co_await Reveal("Get in near car and take the trailer");
    while (!std::exchange(trig, false)) co_await NextFrame();

    const Object& yard = MarkTrailerPlace(tr.trailer, *Random().Pick(tr.trailer_pos_end));
    // The template brings a trailer of its own. It has to go here, since the truck arrives with
    // the one to deliver.
    yard.Find(StopPlaceTrailer::kTrailerName)->Destroy();
    PlayerManager::inst->TextMessage(5.0f, "Deliver the trailer to point", true);
    while (!trig) co_await NextFrame();

    missionStop = true;
    co_await GameSeconds(1.0f);
    Finale(tr.money, GPGSIds::achievement_transporter_truck, true);
}

Object& RepeatMissionManager::MarkTrailerPlace(const Template& place, const Object& at) {
    Object& made = Own(InstantiateAt(place, at));
    Minimap::Inst()->AddObject(made, MinimapIconKind::Destination);
    NavigationArrow::inst->RotateOnOff(&made, true);
    return made;
}

}  // namespace Corvid
