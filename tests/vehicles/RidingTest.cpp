/*
 * Builds the small part of the game that getting in and out needs: a hub with its widgets and
 * cameras, a player, and simple vehicles of five kinds. The constructor makes the hub first, since
 * the player's own widgets hang from it. A Park method builds a vehicle, stores it in `vehicle`
 * and returns its main component. PressAt and Press then send requests through the hub, and
 * ExpectOnFoot checks the state that a finished exit leaves.
 */
#include "RidingTest.h"

#include "content/people/Characters.h"
#include "content/people/Seating.h"
#include "content/vehicles/Handling.h"
#include "content/weapons/Armoury.h"
#include "core/camera/CameraHandler.h"
#include "core/character/StatesManager.h"
#include "core/hub/Layer.h"
#include "core/hub/ObjectPooler.h"
#include "core/hub/ResourcesManager.h"
#include "core/hub/Tag.h"
#include "core/player/PlayerReferences.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/jobs/MissionController.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"
#include "population/police/PoliceManager.h"
#include "vehicles/camera/ChaseCamera.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/craft/BoatController.h"
#include "vehicles/craft/HelicopterController.h"
#include "vehicles/craft/Tank.h"
#include "vehicles/craft/TankController.h"
#include "vehicles/entry/BikeComponents.h"
#include "vehicles/entry/CarComponents.h"
#include "vehicles/models/BikeControl.h"

namespace Corvid {
namespace {

/// A manager that answers calls but does nothing by itself, and so needs none of the rest of the city.
template <class Manager>
struct Idle : Manager {
    void OnCreate() override {}
    void OnStart() override {}
    void OnFrame() override {}
    void OnStep() override {}
};

// Starts inactive, so a test that finds it active knows that the game has shown it.
Object& Hidden(Object& parent) {
    Object& object = parent.AddChild("widget");
    object.SetActive(false);
    return object;
}

// The child is named after its tag too, which lets a test find a handle that no component keeps,
// as with the boat's. The trigger is raised by 1 m, so its 2 m of height begin at the handle's own
// position.
Object& AddHandle(Object& root, const char* tag, const Pose& pose) {
    Object& handle = root.AddChild(tag, pose);
    handle.tag = tag;
    handle.Add<BoxCollider>({.size = {0.8f, 2, 1.5f}, .centre = kUp, .trigger = true});
    return handle;
}

void AddHull(Object& root, Vec3 size, const BodySetup& body) {
    root.SetLayer(Layer::kVehicles);
    root.Add<Body>(body);
    // Raised by half its height, so that the root's origin is at the bottom of the hull.
    root.Add<BoxCollider>({.size = size, .centre = kUp * (size.y / 2)});
}

void BuildWreck(Object& root) {
    root.name = "wreck";
    root.Add<Body>({.mass = 1000});
}

}  // namespace

RidingTest::RidingTest() {
    Instantiate([&](Object& root) { BuildHub(root); });
    // 50 m back, out of reach of the vehicles parked around the origin.
    player = Instantiate([&](Object& root) { BuildPlayer(root); }, {0, 0, -50});
    hub->player = player;
    player->Need<StatesManager>().Init();
    drive->inOutEvent.Bind(*drive, [&](bool inCar) { inOut.push_back(inCar); });
}

// These flags are static and outlive the fixture. A test that ends with him seated would otherwise
// hand them on to the next one.
RidingTest::~RidingTest() {
    GameManager::driving = GameManager::helicFlying = GameManager::tank = GameManager::boat = false;
}

void RidingTest::BuildHub(Object& root) {
    GameManager::instance = hub = root.Add<Idle<GameManager>>();
    RepeatMissionManager::inst = root.Add<Idle<RepeatMissionManager>>();
    auto& jobs = root.Add<Idle<MissionController>>();
    MissionController::inst = jobs;
    PoliceManager::inst = root.Add<Idle<PoliceManager>>();
    root.Add<ObjectPooler>();
    // The loop goes over pointers to the fields, so that each gets a widget of its own and one can
    // be told from another.
    for (Ref<Object>* widget : {&hub->getInVehicle, &hub->getInHelic, &hub->getInTank, &hub->getInBoat, &hub->Car_UI,
                                &hub->Heli_UI, &hub->Tank_UI, &hub->Boat_UI, &jobs.btnStartMission, &jobs.timerObj}) {
        *widget = Hidden(root);
    }
    // Active from the start, unlike the widgets above, because he begins on foot.
    hub->TPS_UI = root.AddChild("on foot");

    Object& rig = Object::Create("rig");
    hub->playerCamera = rig.Add<Idle<CameraHandler>>();
    VehicleCamera& view = *(hub->vehicleCamera = rig.Add<VehicleCamera>());
    // Off until he rides: it shares the rig with the on-foot camera.
    view.SetEnabled(false);
    view.pivot = rig.AddChild("pivot");
    view.camTrans = view.pivot->AddChild("place");
    view.camObst = view.camTrans->AddChild("camera");
    // One Camera for both views. Walking or riding is thus a matter of which component on the rig
    // is enabled, while the chase camera below has a Camera of its own.
    hub->playerCamera->mainCamera = view.cam = view.camObst->Add<Camera>();

    Object& chase = Object::Create("chase camera");
    hub->cam = chase.Add<ChaseCamera>();
    hub->cam->camera = chase.Add<Camera>();
    hub->cam->listener = chase.Add<AudioListener>();
}

void RidingTest::BuildPlayer(Object& root) {
    root.name = "player";
    const auto resources = Share(ResourcesManager{.all_weapons = Content::PlayerWeapons({})});
    Content::BuildPlayer(root, resources).p_references = Share<PlayerReferences>();
    root.Add<TankController>();
    drive = root.Add<DriveVehicle>();
    drive->migalkaBtn = Hidden(hub->Self());
    drive->blackPanel = Hidden(hub->Self()).Add<Widget>().Self().Add<Image>();
    drive->tankAim = Hidden(hub->Self()).Add<Widget>();
}

// A saloon with two seats and two doors but no model.
CarComponents& RidingTest::ParkCar(Vec3 position) {
    const auto build = [](Object& root) {
        Content::BuildChassis(root, Content::HandlingOf(Content::CarKind::Saloon));
        root.Add<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
        auto& parts = root.Add<CarComponents>();
        parts.openDoor = parts.closeDoor = root.Add<AudioSource>();
        // Left comes first, so index 0 is the driver's side in both sitPoint and doors. The entry
        // tests count on that order.
        for (const bool left : {true, false}) {
            const Vec3 seat{left ? -0.42f : 0.42f, Content::Seating::kFloorHeight, 0};
            parts.sitPoint.emplace_back(root.AddChild("seat", At(seat)));
            Object& handle =
                AddHandle(root, left ? Tag::kLeftHandle : Tag::kRightHandle, Content::Seating::StandPoint(seat, left));
            parts.doors.push_back({root.AddChild("door"), handle, left});
        }
    };
    return (vehicle = Instantiate(build, position))->Need<CarComponents>();
}

// One seat for both sides. The handles stand at places worked out from the seat, so moving it
// moves them along.
BikeComponents& RidingTest::ParkBike(Vec3 position) {
    const auto build = [](Object& root) {
        root.Add<AIVehicle>().vehicleStatus = VehicleStatus::EmptyOff;
        Content::BuildBikeChassis(root);
        auto& parts = root.Add<BikeComponents>();
        const Vec3 seat = kUp * Content::Seating::kBikeDrop;
        parts.sitPoint = root.AddChild("seat", At(seat));
        parts.leftHandleTrigger = AddHandle(root, Tag::kLeftHandle, Content::Seating::BikeStandPoint(seat, true));
        parts.rightHandleTrigger = AddHandle(root, Tag::kRightHandle, Content::Seating::BikeStandPoint(seat, false));
    };
    return (vehicle = Instantiate(build, position))->Need<BikeComponents>();
}

HelicopterController& RidingTest::ParkHeli(Vec3 position) {
    const auto build = [](Object& root) {
        AddHull(root, {2, 2, 5}, {.mass = 1000, .angularDrag = 1});
        auto& heli = root.Add<HelicopterController>();
        heli.HelicopterModel = root.Need<Body>();
        heli.HelicopterSound = root.Add<AudioSource>();
        // One rotor plays both parts.
        heli.MainRotorController = heli.SubRotorController = root.AddChild("rotor").Add<HeliRotorController>();
        heli.sitPoint = root.AddChild("seat", At(kUp));
        heli.exitPoint = AddHandle(root, Tag::kHelicHandle, At({-2, 0, 0}));
        heli.destrBody = BuildWreck;
    };
    return (vehicle = Instantiate(build, position))->Need<HelicopterController>();
}

Tank& RidingTest::ParkTank(Vec3 position) {
    const auto build = [](Object& root) {
        AddHull(root, {3, 1.5f, 6}, {.mass = 20000, .angularDrag = 3});
        auto& tank = root.Add<Tank>();
        tank.TankSpeed = 400;
        tank.TurretSpeed = 400;
        tank.Turret = root.AddChild("turret", At(kUp * 2));
        // The mount is turned by 180 degrees, so the gun hangs the other way round from the
        // turret.
        tank.MainGun = tank.Turret->AddChild("mount", At(kForward, 180)).AddChild("gun");
        tank.sitPoint = root.AddChild("seat");
        tank.exitPoint = AddHandle(root, Tag::kTankHandle, At({-2.5f, 0, 0}));
        tank.smokeParticle = Hidden(root);
        tank.destrBody = BuildWreck;
    };
    return (vehicle = Instantiate(build, position))->Need<Tank>();
}

BoatController& RidingTest::ParkBoat(Vec3 position) {
    const auto build = [](Object& root) {
        // Without gravity and kinematic, it stays at its height over the dry yard.
        AddHull(root, {2, 0.6f, 5}, {.mass = 500, .useGravity = false, .kinematic = true});
        root.Add<AudioSource>();
        auto& boat = root.Add<BoatController>();
        boat.waterLevel = 0.5f;
        boat.sit = root.AddChild("seat", At(kUp * 0.6f));
        AddHandle(root, Tag::kBoatHandle, At({-2, -0.5f, 0}));
    };
    // The caller's height is replaced by 0.5, the water level set above. The handle is 0.5 below
    // the root and so ends up at 0, on the ground where he walks.
    return (vehicle = Instantiate(build, position.WithY(0.5f)))->Need<BoatController>();
}

// The handle has to belong to the current `vehicle`, from whose centre the outward direction is
// taken. He is put 0.4 m beyond the handle, half the trigger's width of 0.8 m, and gets 0.2 s for
// the button to appear. A failed assertion returns from here without pressing, but the calling
// test goes on.
void RidingTest::PressAt(const Object& handle, const Ref<Object>& button, GameManager::Request request) {
    const Vec3 outwards = (handle.Position() - vehicle->Position()).Flat().Normalized();
    player->SetPosition(handle.Position() + outwards * 0.4f);
    Seconds(0.2f);
    ASSERT_TRUE(button->IsActive());
    Press(request);
}

void RidingTest::Press(GameManager::Request request) {
    // Zeroed first, so that presses close together start from the same timer.
    hub->drivingTimer = 0.0f;
    hub->GetInOut(request);
}

// Tells apart being out from being nearly out: no seat as parent, collider on, body moved by
// physics again, upright, and the view back with the on-foot camera. These are expectations and
// not assertions, so one failed exit reports everything that was left behind.
void RidingTest::ExpectOnFoot() const {
    EXPECT_FALSE(drive->IsInSequence());
    EXPECT_TRUE(player->IsActive() && !player->Parent());
    EXPECT_TRUE(player->Need<Collider>().IsEnabled() && !player->Need<Body>().IsKinematic());
    EXPECT_LT(Angle(player->Up(), kUp), 0.1f);
    EXPECT_TRUE(hub->TPS_UI->IsActive() && hub->canCheckObstcl);
    EXPECT_TRUE(hub->playerCamera->IsEnabled() && hub->playerCamera->mainCamera->IsEnabled());
    EXPECT_FALSE(hub->vehicleCamera->IsEnabled() || hub->cam->camera->IsEnabled());
    EXPECT_FALSE(drive->blackPanel->Self().IsActive());
}

}  // namespace Corvid
