/*
 * Pictures life in the streets: passers-by, a police chase, an explosion, the partner, a taxi job
 * and a hidden target. People and cars move by themselves, so several views can't count on a fixed
 * time. They place the player with an Autopilot and wait, up to a limit, until InPicture finds
 * enough of what is wanted in front of the camera. While they wait, a callback turns the player,
 * dismisses panels or looks for a target. Busiest helps by telling which way most passers-by are.
 */
#include "autopilot/Autopilot.h"
#include "autopilot/Profile.h"
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "content/population/HiddenTargets.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "missions/jobs/MissionController.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Find.h"
#include "population/partner/PartnerManager.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/traffic/AIVehicle.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid;
using Content::City::Places;

/// How many of `things` lie within `range` in front of the player's camera, with nothing solid in between.
template <class Thing>
int InPicture(float range, const auto& counts) {
    const Camera& camera = *GameManager::instance->playerCamera->mainCamera;
    return static_cast<int>(std::ranges::count_if(FindAllByType<Thing>(), [&](const Thing* thing) {
        // Measured to a point 1 m above the thing's origin, so that a kerb or the ground doesn't
        // hide it.
        const Vec3 offset = thing->Self().Position() + kUp - camera.Self().Position();
        const float length = offset.Length();
        // `counts` is asked first, for each thing and whatever its distance, which the explosion
        // view relies on. The ray, the costliest test, comes last and stops 1 m short of the
        // thing, so that scenery right beside it doesn't count as cover.
        return counts(*thing) && length < range && Angle(offset, camera.Self().Forward()) < 38.0f &&
               !Physics::Raycast(camera.Self().Position(), offset / length, length - 1.0f, MaskOf(Layer::kScenery));
    }));
}

// Leaves out the dead and people who sit in cars.
bool Strolls(const AIManager& person) {
    return person.aiState == AIStates::walk && !person.dead && person.states->curState != CharState::car;
}

bool Drives(const AIVehicle& car) {
    return car.vehicleStatus == VehicleStatus::AI && !car.policeAI;
}

/// The way, from the player, in which most of the passers-by within `range` are.
Vec3 Busiest(float range) {
    const Vec3 player = GameManager::instance->player->Position();
    std::vector<Vec3> ways;
    const auto note = [&](const Object& one) {
        const Vec3 offset = (one.Position() - player).Flat();
        // Someone closer than 3 m gives a direction that swings with every step, and at no
        // distance there would be none to normalise.
        if (offset.Length() > 3.0f && offset.Length() < range) ways.push_back(offset.Normalized());
    };
    for (const AIManager* person : FindAllByType<AIManager>()) {
        if (Strolls(*person)) note(person->Self());
    }
    for (const AIVehicle* car : FindAllByType<AIVehicle>()) {
        if (Drives(*car)) note(car->Self());
    }
    // Counts the ways within 30 degrees, itself included. For ways at 0, 20, 40 and 180 degrees
    // the counts are 2, 3, 2 and 1, so 20 is chosen.
    const auto near = [&](Vec3 way) {
        return std::ranges::count_if(ways, [&](Vec3 other) { return Angle(way, other) < 30.0f; });
    };
    // With nobody about, the player's own direction is kept, since `max` must not be given an
    // empty range.
    return ways.empty() ? GameManager::instance->player->Forward() : std::ranges::max(ways, {}, near);
}

/// Walks along the pavement by the clock square, and stops looking towards Downtown.
void GoToKerb(Autopilot& pilot) {
    const Pose kerb = Places::Get().taxiPlaces.front();
    pilot.WalkTo(kerb.ToOuter({4.0f, 0.0f, -24.0f}), {.sprint = true});
    // A short straight leg, 8 m along the kerb, after the sprint.
    pilot.WalkTo(kerb.ToOuter({3.2f, 0.0f, -16.0f}), {.straight = true});
    pilot.LookAt(kerb.ToOuter({-6.0f, 2.0f, 40.0f}));
}

const View kStreetLife("street-life", [](Stage& stage) {
    StartGame({.money = 1500});
    Autopilot pilot;
    const Pose kerb = Places::Get().taxiPlaces.at(2);
    pilot.WalkTo(kerb.ToOuter({3.4f, 0.0f, 0.0f}));
    pilot.DismissPanels();
    // He stands on the pavement and looks round at whoever passes, as a player would.
    const auto isLively = [] {
        // At least three strollers within 25 m and one car within 40 m, all in view at the same
        // time.
        return InPicture<AIManager>(25.0f, Strolls) >= 3 && InPicture<AIVehicle>(40.0f, Drives) >= 1;
    };
    const Object& player = *GameManager::instance->player;
    // Runs during the waits, because the crowd moves on and the best direction changes with it.
    // Panels that pop up would cover the picture.
    const auto lookRound = [&] {
        pilot.DismissPanels();
        pilot.TurnTowards(player.Position() + Busiest(40.0f) * 20.0f + kUp * 1.2f);
    };
    pilot.Until(isLively, 180.0f, lookRound);
    // A step that way turns his back to the camera.
    pilot.WalkTo(player.Position() + Busiest(40.0f) * 1.2f, {.seconds = 1.0f});
    // The step has moved the camera, so the scene has to become lively again. If the time runs
    // out, the picture is taken all the same.
    pilot.Until(isLively, 30.0f, lookRound);
    stage.Shoot();
});

const View kChase("chase", [](Stage& stage) {
    // The high health lets him stand under police fire for the whole wait.
    StartGame({.health = 3000, .armour = 50, .weapons = {WeaponId::kM16}});
    Autopilot pilot;
    GoToKerb(pilot);
    pilot.WalkTo(Places::Get().taxiPlaces.front().ToOuter({-5.0f, 0.0f, 0.0f}));
    pilot.Equip(WeaponId::kM16);
    PoliceManager& police = *PoliceManager::inst;
    for (int star = 0; star < 2; ++star) police.PlusStar(1);
    const auto chases = [](const AIVehicle& car) { return car.policeAI && car.react; };
    const auto aims = [](const AIManager& officer) { return officer.policeAI && officer.states->states.isAiming; };
    // Both have to hold in the same frame: a police car that is reacting within 26 m, and an
    // officer taking aim within 22 m.
    pilot.Until([&] { return InPicture<AIVehicle>(26.0f, chases) >= 1 && InPicture<AIManager>(22.0f, aims) >= 1; },
                90.0f,
                [&] {
                    police.Killing(0);
                    for (const AIVehicle* car : FindAllByType<AIVehicle>()) {
                        if (chases(*car)) pilot.TurnTowards(car->Self().Position() + kUp);
                    }
                });
    stage.Shoot();
});

const View kExplosion("explosion", [](Stage& stage) {
    StartGame({.weapons = {WeaponId::kRpg}});
    Autopilot pilot;
    GoToKerb(pilot);
    pilot.Equip(WeaponId::kRpg);
    const AIVehicle* victim = nullptr;
    // Has the form of a test for InPicture but is used for its side effect: it notes a car that is
    // in view within 34 m. The inner call counts just this one car, by comparing addresses. If
    // several qualify, the last one found is kept.
    const auto choose = [&](const AIVehicle& car) {
        if (car.vehicleStatus == VehicleStatus::AI &&
            InPicture<AIVehicle>(34.0f, [&](auto& one) { return &one == &car; }))
            victim = &car;
        return false;
    };
    // InPicture serves here as a loop over all the cars. Its range of zero doesn't matter, as
    // `choose` runs before the range is looked at and returns false.
    pilot.Until([&] { return victim != nullptr; }, 120.0f, [&] { InPicture<AIVehicle>(0.0f, choose); });
    // The aim is a function, so that it can follow the car as it drives.
    pilot.ShootAt([&] { return victim->Self().Position() + kUp * 0.7f; }, [&] { return victim->dead; });
    pilot.Wait(0.3f);
    stage.Shoot();
    pilot.Wait(3.0f);
    stage.Shoot("wreck");
});

const View kPartner("partner", [](Stage& stage) {
    StartGame({.money = 5000});
    Autopilot pilot;
    // The walk ends as soon as the offer opens, even if he is still short of the spot.
    pilot.WalkTo(Places::Get().partner.position, {.until = [] { return PartnerManager::inst->buyPanel->IsActive(); }});
    pilot.Wait(1.0f);
    stage.Shoot();
});

const View kTaxiJob("taxi-job", [](Stage& stage) {
    StartGame({.money = 1500});
    Autopilot pilot;
    Chauffeur chauffeur(pilot);
    chauffeur.GetIn(VehicleAt(Places::Get().taxi));
    pilot.Tap("Start job");
    pilot.Wait(0.5f);
    // Read after the job has started, which is when the stop is set.
    const Object& bay = *MissionController::inst->stopPlace;
    // Ends the drive about 13 m before the bay, so that the picture shows it ahead and not under
    // the car.
    chauffeur.until = [&] { return SquaredDistanceToPlayer(bay.Position()) < Square(13.0f); };
    chauffeur.ParkAt(bay.WorldPose());
    stage.Shoot();
    // Must be cleared, or the next drive would end at once, being within 13 m already.
    chauffeur.until = {};
    chauffeur.Follow({bay.Position()});
    pilot.Tap("Job action");
    // Long enough for the passenger to be on the way in, for the second picture.
    pilot.Wait(1.8f);
    stage.Shoot("boarding");
});

const View kHiddenTarget("hidden-target", [](Stage& stage) {
    stage.Studio();
    stage.Frame(Instantiate(Content::BuildGoldenCrow), 70.0f, 8.0f);
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
