/*
 * Hitches a trailer to the player's truck, or unhitches it, once the truck is parked in the place.
 * The parking box reports to the place above it, which picks the action by whether the truck
 * already carries a trailer, then sets the director's trig and destroys itself. While hitched, the
 * trailer is a child of the truck, held by a joint, and its wheels copy the truck's.
 */
#include "missions/trailer/TrailerProps.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "core/minimap/NavigationArrow.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "vehicles/car/CarPhysics.h"

namespace Corvid {
namespace {

constexpr float kTowedMass = 160.0f;
constexpr float kHitchTurn = 50.0f;  ///< Degrees to either side.
constexpr float kHitchTilt = 10.0f;

}  // namespace

void TrailerWheels::OnFrame() {
    if (!leftWheel || !rightWheel) return;
    leftWheelTr->SetLocalRotation(leftWheel->LocalRotation());
    rightWheelTr->SetLocalRotation(rightWheel->LocalRotation());
}

void StopPlaceTrailer::Triggered() {
    RepeatMissionManager* director = Director();
    const Object& truck = GameManager::instance->player->Root();
    // Looked up afresh on each report, because the player may have come in another vehicle; one
    // without a hitch is ignored.
    pointAttach = truck.Find(kHitchName);
    if (!director || IsDoomed() || !pointAttach || !IsParkedIn(Self())) return;

    if (truck.Find(kTrailerName)) {
        Deattach();
    } else if (trailerPoint) {
        Attach();
    } else {
        // With nothing to hitch or leave, the place stays marked and the mission goes on waiting.
        return;
    }
    Unmark(Self());
    NavigationArrow::inst->RotateOnOff(nullptr, false);
    director->trig = true;
    Self().Destroy();
}

void StopPlaceTrailer::Attach() {
    Object& truck = pointAttach->Root();
    // From here the truck's own search finds the trailer, which is how the next stop knows to
    // unhitch.
    trailerPoint->SetParent(&truck);
    trailerPoint->SetPosition(pointAttach->Position());
    trailerPoint->Add<TrailerDeath>();

    auto& body = trailerPoint->Need<Body>();
    body.SetKinematic(false);
    body.SetMass(kTowedMass);
    trailerPoint->Add<Joint>({.connected = truck.Need<Body>(),
                              .axis = kUp,
                              .twistLow = -kHitchTurn,
                              .twistHigh = kHitchTurn,
                              .swing1 = kHitchTilt,
                              .swing2 = kHitchTilt});
    wheels->leftWheel = truck.Need<CarPhysics>().rearLeftWheel->Parent();
    wheels->rightWheel = truck.Need<CarPhysics>().rearRightWheel->Parent();
}

void StopPlaceTrailer::Deattach() {
    Object& trailer = *pointAttach->Root().Find(kTrailerName);
    // Emptied wheels make OnFrame return early, so the parked trailer's wheels stop following the
    // truck.
    if (auto* follower = trailer.GetInChildren<TrailerWheels>()) follower->leftWheel = follower->rightWheel = nullptr;
    trailer.SetParent(nullptr);
    trailer.Need<Joint>().Destroy();
    RepeatMissionManager::inst->Own(trailer);
}

void TriggerPlaceTrailer::Report() {
    Ref<StopPlaceTrailer>(Self().GetInParents<StopPlaceTrailer>())->Triggered();
}

}  // namespace Corvid
