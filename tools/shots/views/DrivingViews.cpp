#include "autopilot/Profile.h"
#include "autopilot/vehicles/Chauffeur.h"
#include "autopilot/vehicles/VehicleAt.h"
#include "content/city/Places.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/GameManager.h"
#include "shots/View.h"
#include "vehicles/entry/DriveVehicle.h"

// Each kind of vehicle in the real game, under its own camera and HUD.

namespace Shots {
namespace {

using namespace Corvid;
using namespace Corvid::Content;

const City::Places& Places() {
    return City::Places::Get();
}

struct Outing {
    Outing(Stage& where, const Pose& place, const Profile& profile = {}) : stage(where) {
        StartGame(profile);
        vehicle = VehicleAt(place);
        GameManager::instance->TeleportPlayer(Object::Create("Beside it", place * At({-3.2f, 0.0f, -1.0f}, 70.0f)));
        pilot.Wait(1.0f);
    }

    /// Runs `act`, with a picture every `interval` seconds.
    void Film(float interval, const std::function<void()>& act) {
        float due = Time::Now();
        pilot.afterFrame = [&] {
            if (Time::Now() < due) return;
            due += interval;
            pictures.push_back(stage.Capture());
        };
        act();
        pilot.afterFrame = {};
    }

    void Hold(std::initializer_list<const char*> held, float seconds) {
        HeldKeys keys;
        for (const char* key : held) keys.Set(key, true);
        pilot.Wait(seconds);
    }

    Stage& stage;
    Autopilot pilot;
    Chauffeur chauffeur{pilot};
    Ref<Object> vehicle;
    std::vector<Bitmap> pictures;
};

const View kEnterCar("enter-car", [](Stage& stage) {
    Outing outing(stage, Places().ownCar, {.emptyStreets = true});
    const Pose& car = Places().ownCar;
    stage.SetSize(380, 260);
    stage.Look(car.ToOuter({-4.6f, 2.3f, -2.6f}), car.ToOuter({-0.8f, 0.8f, 0.1f}), 32.0f);
    outing.Film(0.2f, [&] {
        outing.chauffeur.GetIn(*outing.vehicle);
        outing.chauffeur.GetOut();
    });
    stage.Save(Grid(outing.pictures, 5));
});

const View kDriving("driving", [](Stage& stage) {
    Outing outing(stage, Places().ownCar);
    outing.chauffeur.GetIn(*outing.vehicle);
    stage.SetSize(640, 360);
    outing.Film(3.0f, [&] {
        outing.chauffeur.patience = 26;
        outing.chauffeur.DriveThrough({Places().taxi.position, Places().cargoVan.position});
    });
    stage.Save(Grid(outing.pictures, 3));
});

const View kBike("bike", [](Stage& stage) {
    Outing outing(stage, Places().bike);
    stage.SetSize(640, 360);
    outing.chauffeur.GetIn(*outing.vehicle);
    outing.Film(2.0f, [&] {
        outing.chauffeur.patience = 17;
        outing.chauffeur.DriveThrough({Places().cargoVan.position});
    });
    stage.Save(Grid(outing.pictures, 3));
});

const View kHelicopter("helicopter", [](Stage& stage) {
    Outing outing(stage, Places().helicopter);
    stage.SetSize(640, 360);
    outing.chauffeur.GetIn(*outing.vehicle);
    outing.Film(3.0f, [&] {
        outing.chauffeur.patience = 26;
        outing.chauffeur.FlyThrough(outing.vehicle->Position() + kUp * 50);
        outing.chauffeur.patience = 12;
        outing.chauffeur.FlyThrough(Places().boat.position + kUp * 60);
    });
    stage.Save(Grid(outing.pictures, 3));
});

const View kTank("tank", [](Stage& stage) {
    Outing outing(stage, Places().tankSpot, {.tank = true});
    stage.SetSize(640, 360);
    outing.chauffeur.GetIn(*outing.vehicle);
    outing.Film(2.0f, [&] {
        outing.chauffeur.patience = 11;
        outing.chauffeur.DriveThrough({Places().taxi.position});
    });
    outing.Film(0.2f, [&] { outing.Hold({"mouse left"}, 0.7f); });
    outing.Film(1.0f, [&] { outing.Hold({"mouse right"}, 1.1f); });
    stage.Save(Grid(outing.pictures, 3));
});

const View kBoat("boat", [](Stage& stage) {
    Outing outing(stage, Places().boat);
    stage.SetSize(640, 360);
    outing.chauffeur.GetIn(*outing.vehicle);
    outing.Film(2.0f, [&] {
        outing.Hold({}, 1);
        outing.Hold({"w"}, 10);
        outing.Hold({"w", "d"}, 3);
        outing.Hold({}, 3);
    });
    stage.Save(Grid(outing.pictures, 3));
});

}  // namespace
}  // namespace Shots
