/*
 * Sets up the two kinds of car theft, one with a locked car parked among guards and one with a car
 * already on the road. Both share a single garage, key and gate trigger, which are made once and
 * start switched off. Theft fills in what the kinds have in common, namely the cars, the garage
 * door, the pay and the end places; AddThefts then adds guards and lots to the first and plain
 * gangsters to the second.
 */
#include "content/kit/MeshBuilder.h"
#include "content/missions/Levels.h"
#include "content/missions/Markers.h"
#include "content/missions/levels/Prize.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Vehicles.h"
#include "core/hub/Layer.h"
#include "missions/theft/TheftProps.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid::Content {
namespace {

using namespace Palette;

constexpr Color kGannetsPaints[] = {Color::Hex(0xF2C230), Color::Hex(0xB04FD6), Color::Hex(0xF2F0E8)};
constexpr float kTargetHealth = 900.0f;  ///< Enough to stand in the crossfire.
constexpr float kQuarrySpeed = 34.0f;    ///< Km/h: faster than a man runs.

/// Metres. The key may fall against a fence or under the car.
constexpr float kKeyReach = 1.5f;

/// Takes a guard's pointer away when he falls.
class Sentry : public DeathWatcher {
public:
    // Must be set right after the component is added, since OnDead uses it without a test.
    Ref<Object> pointer;

private:
    void OnDead(Fraction) override { pointer->SetActive(false); }
};

/// Passers-by stroll through the lots, so the guards are pointed out.
Template Guarding(Template gangster) {
    // The gangster is built first, then the watcher and its pointer are put on him. The template
    // is moved in, so it lives as long as the closure.
    return [gangster = std::move(gangster)](Object& root) {
        gangster(root);
        root.Add<Sentry>().pointer = AddPointer(root, 2.05f, 0.5f, kDanger);
    };
}

void BuildKeyModel(Object& object) {
    MeshBuilder m;
    std::vector<Vec3> bow = AtZ(Ellipse({0.17f, 0.17f}, 10), 0.0f, {0.0f, 0.25f});
    // Repeats the first point, so that the tube closes into a ring.
    bow.push_back(bow.front());
    m.Paint(kAccent, 0.6f, 0.5f).Tube(bow, {0.05f});
    // Starts at 0.08 m, where the bow's ring has its lowest point (0.25 - 0.17). From the top of
    // the bow to the tip the key is about 0.9 m, which fits the size that MakePrize expects for a
    // reach of 1.5 m.
    m.Cylinder(kUp * 0.08f, kUp * -0.45f, 0.045f);
    for (const float y : {-0.4f, -0.25f}) m.Box({0.1f, y, 0.0f}, {0.18f, 0.08f, 0.05f});
    object.Add<MeshRenderer>(m.Build(), MakeMaterial({.emission = 1.0f}));
}

void BuildKey(Object& root) {
    root.name = "Car key";
    MakePrize(root, BuildKeyModel, kKeyReach, kAccent);
    root.Add<CarKey>().clip = Clip(Sound::PickupKey);
}

Object& AddVolume(std::string name, const City::Area& area) {
    Object& volume = Object::Create(std::move(name), area.pose);
    volume.SetActive(false);
    volume.SetLayer(Layer::kVolumes);
    // The area's pose lies on the ground, so the box is raised by half its height: one 3 m high is
    // centred at 1.5 m and does not sink into the floor.
    volume.Add<BoxCollider>({.size = area.size, .centre = kUp * (area.size.y * 0.5f), .trigger = true});
    return volume;
}

/// It stands on the forecourt, where the route line can reach it, and carries the bay inside.
Object& AddGarage(const City::Places::Garage& place) {
    Object& garage = Object::Create("Theft garage", place.door.pose * At(-kForward * 7.0f));
    garage.SetActive(false);
    AddPointer(garage, 2.2f, 1.5f);
    Object& bay = AddVolume("Bay", place.inside);
    bay.SetParent(&garage);
    // AddVolume leaves the bay off. Switched on here, it still sleeps under the inactive garage,
    // and activating the garage alone wakes both.
    bay.SetActive(true);
    bay.Add<MisTheftSellTrig>();
    AddParkingFrame(bay, {4.0f, place.inside.size.z});
    return garage;
}

Missions::CarTheft Theft(RepeatMissions type, const City::Scenery::Gate& door, Object& gateTrigger) {
    const Terms terms = TermsOf(type);
    // Only the car parked on a lot is locked; the one under way is not.
    const bool parked = type == RepeatMissions::CarTheftOnPoint;
    std::vector<Template> targets;
    for (const Color paint : kGannetsPaints) {
        // Captures by value, because the templates outlive this function and its loop variable.
        targets.push_back([=](Object& root) {
            AIVehicle& car = BuildCar(root, CarKind::Sports, {.paint = paint, .locked = parked});
            car.health = kTargetHealth;
            car.maxSpeed = kQuarrySpeed;
            root.Add<CarSafe>().pointer = AddPointer(root, 2.2f, 1.1f);
        });
    }
    // Filled by position, so the order has to follow the fields of CarTheft.
    return {0, terms.player, terms.car, targets, door.animator, door.blocker, gateTrigger, terms.money, terms.music};
}

}  // namespace

void AddThefts(const Backstage& backstage) {
    const City::Places& places = City::Places::Get();
    RepeatMissionManager& director = backstage.director;
    director.garage = AddGarage(places.theftGarage);
    director.cartheft_key = BuildKey;

    Object& gateTrigger = AddVolume("Theft gate", places.theftGarage.approach);
    gateTrigger.Add<MisTheftGateTrig>();
    const auto theft = [&](RepeatMissions type) { return Theft(type, backstage.scene.scenery.theftDoor, gateTrigger); };
    const std::vector<Template> gang = PersonTemplates(Role::Gangster, backstage.scene.aiCatalogue);

    std::vector<Template> guards;
    // Only the guards on the lots get the pointer; the theft under way takes the gang as it is.
    for (const Template& gangster : gang) guards.push_back(Guarding(gangster));
    std::vector<Missions::TargetPos> lots;
    for (const auto& lot : places.theftLots) lots.push_back({Mark(lot.centre), Marks(lot.members)});
    director.missions_CarTheft.push_back({theft(RepeatMissions::CarTheftOnPoint), guards, lots});
    director.missions_CarTheft_Way.push_back({theft(RepeatMissions::CarTheftUnderway), gang});
}

}  // namespace Corvid::Content
