/*
 * Sets up the places that pay for cars, plus the door of the home garage. Places::Get() supplies
 * the positions, and the caller's Scenery supplies the doors and gates, which are wired up here
 * rather than built. AddTrigger and Park make the shared pieces, and the other functions join them
 * by assigning component fields. The clock and the police sell point are completed first and then
 * switched off, so they stay hidden until something activates them through the references kept
 * here.
 */
#include "content/jobs/Sales.h"

#include "content/city/Places.h"
#include "content/missions/Markers.h"
#include "content/screens/theme/Symbols.h"
#include "content/screens/theme/Theme.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/Layer.h"
#include "missions/sales/GarageManager.h"
#include "missions/sales/PoliceStationManager.h"
#include "missions/sales/TheftTimer.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"

namespace Corvid::Content {
namespace {

using City::Places;

constexpr int kStolenCarPrice = 1500;
constexpr int kPoliceCarPrice = 10000;
constexpr CarKind kGarageCars[] = {CarKind::OffRoader, CarKind::Sports, CarKind::Pickup, CarKind::Sports};

// The box is lifted by half its height so that it stands on the area's pose: a size.y of 3 puts
// the centre at 1.5, and the box reaches from 0 to 3 above the pose.
Object& AddTrigger(Object& parent, const char* name, const City::Area& area) {
    Object& trigger = parent.AddChild(name);
    trigger.Place(area.pose.position, area.pose.rotation);
    trigger.SetLayer(Layer::kPickups);
    trigger.Add<BoxCollider>({.size = area.size, .centre = kUp * (area.size.y * 0.5f), .trigger = true});
    return trigger;
}

void AddClock(TheftTimer& garage, const Pose& sign) {
    using namespace Theme;
    Object& clock = Object::Create("Garage clock", sign);
    WorldCanvas& canvas = clock.Add<WorldCanvas>();
    // At this scale the plate of 150 by 54 units is 3 m wide and 1.08 m high.
    canvas.metresPerUnit = 0.02f;
    canvas.range = 45.0f;
    Object& plate = Plate(clock, "Plate", Centre({150.0f, 54.0f}), kInk, kButtonRadius).Self();
    Icon(plate, Left(kGap, {32.0f, 32.0f}), Symbol::kClock, 28.0f, kAccent);
    garage.textTimer = Label(plate, "Time", Inset(44.0f, 0.0f, 0.0f, 0.0f), "", kHeading.Sized(36.0f));
    garage.canvas = clock;
    clock.SetActive(false);
}

Object& AddSaleGarage(const Places::Garage& plan, const City::Scenery::Gate& gate) {
    Object& root = Object::Create("Sale garage", plan.door.pose);
    TheftTimer& garage = root.Add<TheftTimer>();
    garage.money = kStolenCarPrice;
    garage.door = gate.animator;
    garage.boxGate = gate.blocker;
    garage.playerPos = Object::Create("After a sale", plan.outside);
    garage.triggerGate = AddTrigger(root, "Forecourt", plan.approach);
    // Both triggers are given the same TheftTimer, so the forecourt and the bay work on one shared
    // state.
    garage.triggerGate->Add<TriggerTheftCar>().tt = garage;
    Object& bay = AddTrigger(root, "Bay", plan.inside);
    bay.Add<TriggerSellCar>().tt = garage;
    AddParkingFrame(bay, {3.2f, plan.inside.size.z}, Palette::kMoney);
    AddClock(garage, plan.sign);
    return root;
}

/// Its door is light enough to need no barrier of its own.
void AddHomeGarage(const Places::Garage& plan, const City::Scenery::Gate& gate) {
    AddTrigger(Object::Create("Home garage"), "Driveway", plan.approach).Add<GarageDoor>().door = gate.animator;
    gate.blocker->SetActive(false);
}

Object& Park(CarKind kind, const Pose& place) {
    Object& car = Object::Create("Parked car", place);
    BuildCar(car, kind, {.disposal = Disposal::Kept, .dormant = true});
    return car;
}

}  // namespace

Object& AddGarages(const City::Scenery& scenery) {
    const Places& places = Places::Get();
    GarageManager& ledger = Object::Create("Garage cars").Add<GarageManager>();
    // Kinds and places pair up by index. at() throws if there are fewer places than kinds, and
    // surplus places stay empty.
    for (std::size_t i = 0; i < std::size(kGarageCars); ++i)
        ledger.garageCars.emplace_back(Park(kGarageCars[i], places.garageCars.at(i)));
    AddHomeGarage(places.homeGarage, scenery.homeDoor);
    return AddSaleGarage(places.saleGarage, scenery.saleDoor);
}

void AddPoliceStation(const City::Scenery& scenery) {
    const Places::PoliceYard& yard = Places::Get().policeYard;
    Object& root = Object::Create("Police station", yard.gate.pose);
    PoliceStationManager& station = root.Add<PoliceStationManager>();
    station.gate = scenery.policeGate.animator;
    AddTrigger(root, "Gateway", yard.approach).Add<PoliceGateTrigger>();

    Object& sellPoint = AddTrigger(root, "Sell point", yard.sellPoint);
    sellPoint.Add<PoliceTargetCollider>();
    AddBeacon(sellPoint, 2.6f, 3.0f, Palette::kArmour);
    // The beacon is a part of the sell point, so this one switch governs both. The station's
    // reference below is what can bring them back.
    sellPoint.SetActive(false);
    station.sellTarget = sellPoint;

    for (const Pose& place : Places::Get().policeCars) {
        // Every patrol car carries its own price, whereas the sale garage holds a single price for
        // whatever it buys.
        PoliceCarForSale& car = Park(CarKind::Police, place).Add<PoliceCarForSale>();
        car.moneyValue = kPoliceCarPrice;
        station.policeCars.emplace_back(car);
    }
}

}  // namespace Corvid::Content
