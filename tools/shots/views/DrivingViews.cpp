/*
 * Plays short scenes in a running game and photographs them. An Outing starts the game on the
 * stage's engine, finds a parked vehicle and puts the player beside it. A chauffeur or held keys
 * then drive it, and the stage captures the screen. Except in the view of getting in, the pictures
 * use the game's own camera, since Look is not called.
 */
#include "autopilot/Profile.h"
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "core/hub/GameManager.h"
#include "platform/render/RenderSystem.h"
#include "population/world/SkyCycle.h"
#include "shots/View.h"

// Each kind of vehicle in the real game, under its own camera and HUD.

namespace Shots {
namespace {

using namespace Corvid;
using namespace Corvid::Content;

const City::Places& Places() {
    return City::Places::Get();
}

/// A game in which the player stands beside what is parked on `place`.
struct Outing {
    explicit Outing(const Pose& place, const Profile& profile = {}) {
        // The game has to be running before its vehicle can be looked up. The player stands 2.4 to
        // the left and 1.5 behind, turned 50 degrees so as to roughly face the vehicle.
        StartGame(profile);
        vehicle = VehicleAt(place);
        GameManager::instance->TeleportPlayer(Object::Create("Beside it", place * At({-2.4f, 0.0f, -1.5f}, 50.0f)));
        pilot.Wait(1.0f);
    }

    void GetIn() { chauffeur.GetIn(*vehicle); }

    void Hold(std::initializer_list<const char*> held, float seconds) {
        // Holds the keys for this call only, so a key that is to stay down is named again in the
        // next call, as "w" is for the boat.
        HeldKeys keys;
        for (const char* key : held) keys.Set(key, true);
        pilot.Wait(seconds);
    }

    // Declared before the chauffeur, which is built from it; members are initialised in this
    // order.
    Autopilot pilot;
    Chauffeur chauffeur{pilot};
    Ref<Object> vehicle;
};

/// Up the street in which the taxi waits, towards the canal's bridge.
void DriveToBridge(Outing& outing) {
    outing.GetIn();
    outing.chauffeur.topSpeed = 16.0f;
    outing.chauffeur.DriveThrough({Places().taxi.ToOuter({-2.5f, 0.0f, -12.0f})});
}

const View kEnterCar("enter-car", [](Stage& stage) {
    constexpr int kFramesApart = 11;
    const Pose& car = Places().ownCar;
    Outing outing(car, {.emptyStreets = true});
    stage.SetSize(320, 240);
    // Comes after the game has started, so the free camera can copy what the game's camera sees.
    stage.Look(car.ToOuter({-5.6f, 2.0f, -0.2f}), car.ToOuter({-0.8f, 0.9f, 0.2f}), 28.0f);
    std::vector<Bitmap> pictures;
    int frame = 0;
    outing.pilot.afterFrame = [&] {
        // Counts every frame but captures only 0, 11, 22 and so on.
        if (frame++ % kFramesApart != 0) return;
        // The HUD is taken out for the capture and put back at once, so the game goes on with it
        // and the pictures lack it.
        const auto hud = std::exchange(RenderSystem::Get().overlay, {});
        pictures.push_back(stage.Capture());
        RenderSystem::Get().overlay = hud;
    };
    outing.GetIn();
    outing.chauffeur.GetOut();
    stage.Save(Grid(pictures, 6));
});

const View kDriving("driving", [](Stage& stage) {
    Outing outing(Places().ownCar);
    DriveToBridge(outing);
    stage.Shoot();
    outing.Hold({"w"}, 0.6f);
    // The throttle is let go here: space and "a" alone turn the run-up into a slide.
    outing.Hold({"space", "a"}, 0.8f);
    stage.Shoot("handbrake");
});

const View kNightDriving("driving-night", [](Stage& stage) {
    constexpr float kMinutesAfterNoon = 660.0f;
    Outing outing(Places().ownCar);
    DriveToBridge(outing);
    // Makes the time played so far amount to 660 minutes, which from noon is 23:00: after 66 s, a
    // minute lasts 0.1 s. It has to follow the drive, whose length goes into Time::Now().
    SkyCycle::instance->secondsPerMinute = Time::Now() / kMinutesAfterNoon;
    outing.pilot.Wait(0.1f);
    stage.Shoot();
});

const View kBike("bike", [](Stage& stage) {
    Outing outing(Places().bike, {.emptyStreets = true});
    outing.GetIn();
    // Starts the ride from a known place, 4 to the left of the taxi, so the 4.4 s at speed cover
    // the same street.
    outing.chauffeur.ParkAt(Places().taxi * At({-4.0f, 0.0f, 0.0f}));
    outing.Hold({"w", "left shift"}, 4.4f);
    stage.Shoot();
    outing.Hold({"w", "space", "a"}, 0.7f);
    stage.Shoot("skid");
});

const View kHelicopter("helicopter", [](Stage& stage) {
    Outing outing(Places().helicopter);
    outing.GetIn();
    outing.chauffeur.FlyThrough(Places().helicopter.position + kUp * 70.0f);
    outing.Hold({"w", "a"}, 4.5f);
    stage.Shoot();
});

const View kTank("tank", [](Stage& stage) {
    Outing outing(Places().tankSpot, {.tank = true, .emptyStreets = true});
    // Looked up by its parking place before the tank sets off, and kept as the target for the
    // shell.
    const Ref<Object> taxi = VehicleAt(Places().taxi);
    outing.GetIn();
    outing.chauffeur.DriveTo(Places().taxi.ToOuter({-2.5f, 0.0f, -24.0f}));
    outing.chauffeur.Shell(*taxi);
    // Leaves 0.3 s between the shelling and the picture, so that its effect shows.
    outing.pilot.Wait(0.3f);
    stage.Shoot();
});

const View kBoat("boat", [](Stage& stage) {
    Outing outing(Places().boat);
    outing.GetIn();
    outing.Hold({"w"}, 7.0f);
    // The first 7 s build up speed in a straight line; the turn then shows the boat under way.
    outing.Hold({"w", "d"}, 3.2f);
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
