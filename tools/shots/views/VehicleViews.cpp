/*
 * Makes contact sheets of the vehicles from the front and the rear, and of a few car wrecks. Cars
 * and Others gather templates, and Sheet turns a list of them into one grid with a picture for
 * each.
 */
#include "content/vehicles/Vehicles.h"
#include "population/traffic/AIVehicle.h"
#include "shots/View.h"
#include "vehicles/craft/Tank.h"

// Model sheets of the vehicles, from their templates.

namespace Shots {
namespace {

using namespace Corvid;
using namespace Corvid::Content;

std::vector<Template> Cars() {
    std::vector<Template> cars;
    for (const CarHandling& car : AllCarHandling()) cars.push_back(CarTemplate(car.kind));
    return cars;
}

std::vector<Template> Others() {
    const auto raised = [](float height, auto build) {
        // Captures by copy, because the returned template is called after `height` and `build`
        // have gone out of scope. The root is lifted before the builder runs.
        return [=](Object& root) {
            root.SetPosition(kUp * height);
            build(root);
        };
    };
    return {BikeTemplate(BikeKind::Sport),
            BikeTemplate(BikeKind::Cruiser),
            BuildHelicopter,
            raised(1.6f, BuildGunshipModel),
            [](Object& root) { BuildTank(root, Fraction::Friend); },
            raised(0.35f, BuildBoat),
            raised(kHitchHeight, BuildTrailer)};
}

/// No frame is run, so none of their rules needs the city.
Bitmap Sheet(Stage& stage, const std::vector<Template>& models, int columns, float yaw, float pitch = 14.0f) {
    std::vector<Bitmap> pictures;
    for (const Template& model : models) {
        Object& vehicle = Instantiate(model);
        stage.Frame(vehicle, yaw, pitch);
        pictures.push_back(stage.Capture());
        // Hides the model so that it does not stand in the next picture. It is not destroyed, and
        // a second Sheet of the same list creates its models anew.
        vehicle.SetActive(false);
    }
    return Grid(pictures, columns);
}

const View kAll("vehicles", [](Stage& stage) {
    stage.Studio();
    stage.SetSize(400, 250);
    std::vector<Template> all = Cars();
    for (const Template& other : Others()) all.push_back(other);
    stage.Save(Sheet(stage, all, 5, 40.0f));
    stage.Save(Sheet(stage, all, 5, 215.0f), "rear");
});

const View kWrecks("vehicles-wrecks", [](Stage& stage) {
    stage.Studio();
    stage.SetSize(480, 300);
    std::vector<Template> wrecks;
    for (const CarKind kind : {CarKind::Saloon, CarKind::Pickup, CarKind::Truck, CarKind::Police}) {
        Object& car = Instantiate(CarTemplate(kind));
        // The wreck is itself a template held by the car's AIVehicle, so a car has to be made
        // first to get at it. That car is then hidden to keep it out of the sheet.
        wrecks.push_back(car.Need<AIVehicle>().destrBody);
        car.SetActive(false);
    }
    stage.Save(Sheet(stage, wrecks, 2, -50.0f));
});

}  // namespace
}  // namespace Shots
