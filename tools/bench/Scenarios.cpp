/*
 * Plays the three scenarios that run the real game: a drive round some blocks, a fight with the
 * police and a crowded city. Each loads the game first, brings the streets to the wanted state,
 * and calls Recorder::Start only then, so that the filling up is not measured. A step that fails
 * throws through Require and ends the run.
 */
#include "bench/Scenarios.h"

#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "platform/scene/Find.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/CreateAI.h"

namespace Bench {
namespace {

using namespace Corvid;

constexpr int kPlazaSave = 2;
constexpr int kDowntownCar = 1;
// Shared by the scenarios; Chase splits it evenly between two weapons.
constexpr int kFrames = 1200;
constexpr int kTough = 100000;  ///< Health that outlasts any scenario.

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("The autopilot could not ") + what + ".");
}

bool StreetsAreFull() {
    const GameManager& hub = *GameManager::instance;
    // At least, not exactly: a maximum of 0 is met at once, which Crowd relies on.
    return hub.currentHumans >= hub.maxHumans && hub.currentVehicles >= hub.maxVehicles;
}

/// The chest of the nearest officer, or else a point ahead.
Vec3 NextTarget() {
    const Object& player = *GameManager::instance->player;
    // Doubles as the limit of the search: an officer further off than this point is passed over.
    Vec3 target = player.Position() + player.Forward() * 60.0f;
    for (const AIManager* person : FindAllByType<AIManager>()) {
        const Vec3 place = person->Self().Position();
        if (person->policeAI && !person->dead && SquaredDistanceToPlayer(place) < SquaredDistanceToPlayer(target))
            target = place;
    }
    return target + kUp;
}

}  // namespace

void Street(Autopilot& pilot, Recorder& recorder) {
    const std::vector<Vec3> round = {{80, 0, -90}, {80, 0, 90}, {180, 0, 90}, {180, 0, -220}, {80, 0, -220}};
    recorder.Load({.health = kTough, .savePoint = kPlazaSave});
    Chauffeur chauffeur(pilot);
    chauffeur.topSpeed = 15.0f;
    Require(chauffeur.GetIn(VehicleAt(Content::City::Places::Get().parkedCars.at(kDowntownCar))), "get into a car");
    Require(pilot.Until(StreetsAreFull, 60.0f), "wait for the streets to fill");

    recorder.Start();
    // Set after Start, from which frames count. If the round ends before 1200 frames, the check
    // below fails.
    chauffeur.until = [&] { return recorder.Frames() >= kFrames; };
    chauffeur.DriveThrough(round);
    Require(chauffeur.until(), "finish the drive");
}

void Chase(Autopilot& pilot, Recorder& recorder) {
    recorder.Load({.health = kTough, .weapons = {WeaponId::kM16, WeaponId::kRpg}, .savePoint = kPlazaSave});
    PoliceManager& police = *PoliceManager::inst;
    Require(pilot.Until(StreetsAreFull, 60.0f), "wait for the streets to fill");
    while (police.stars < std::ssize(police.UIStars)) police.PlusStar(1);
    const auto keepWanted = [&] { police.Killing(0); };
    // Waits for the police to reach their full number, so that the fight is at its heaviest from
    // the first measured frame.
    Require(pilot.Until([&] { return police.curPolice >= police.maxPolice; }, 60.0f, keepWanted), "draw the army");

    recorder.Start();
    int frames = 0;
    for (const int weapon : {WeaponId::kM16, WeaponId::kRpg}) {
        // A running total, as the recorder's count is not reset: the first weapon is used up to
        // frame 600, the second up to 1200.
        frames += kFrames / 2;
        Require(pilot.Equip(weapon), "change his weapon");
        // The comma runs keepWanted at each check and then gives the frame test as the answer.
        pilot.ShootAt(NextTarget, [&] { return keepWanted(), recorder.Frames() >= frames; });
    }
    Require(recorder.Frames() >= kFrames, "finish the fight");
}

void Crowd(Autopilot& pilot, Recorder& recorder, int people, int vehicles) {
    recorder.Load({.health = kTough, .savePoint = kPlazaSave});
    GameManager& hub = *GameManager::instance;
    CreateAI::inst->humanTime = CreateAI::inst->vehTime = 0.0f;
    hub.maxVehicles = vehicles;
    hub.maxHumans = 0;  // Until the drivers are in, who would otherwise come on top.
    // With maxHumans at 0 the people's half of the test holds already, so this waits for vehicles
    // alone.
    Require(pilot.Until(StreetsAreFull, 240.0f), "wait for the roads to fill");
    hub.maxHumans = people;
    Require(pilot.Until(StreetsAreFull, 60.0f), "wait for the pavements to fill");
    pilot.Wait(3.0f);

    recorder.Start();
    while (recorder.Frames() < kFrames) pilot.Frame();
}

}  // namespace Bench
