/*
 * Sets up the job board: a controller wired to the HUD, one taxi job and one cargo job, and the
 * places and crates they use. AddJobBoard builds the shared stop place and route line first, then
 * each job through AddJob, which copies the stop place from the board. Both jobs share that stop
 * place and its waiting point, and differ in their pickups and in the drops and crates that cargo
 * needs.
 */
#include "content/jobs/Jobs.h"

#include "content/city/Places.h"
#include "content/kit/MeshBuilder.h"
#include "content/missions/Markers.h"
#include "content/screens/hud/MapIcons.h"
#include "content/screens/theme/Symbols.h"
#include "content/screens/theme/Theme.h"
#include "content/sound/Sounds.h"
#include "core/hub/Layer.h"
#include "missions/jobs/MissionCargo.h"
#include "missions/jobs/MissionController.h"
#include "missions/jobs/MissionTaxi.h"
#include "missions/jobs/StopPlace.h"
#include "missions/route/CarLine.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace Corvid::Content {
namespace {

using Palette::kAccent;

constexpr Vec2 kBay{3.0f, 7.0f};
constexpr float kShortestFare = 250.0f;  ///< Metres.
constexpr Vec3 kCrate{1.2f, 1.0f, 1.2f};

/// A saloon covers both of its boxes from anywhere within about a metre and a half of the middle.
Object& AddStopPlace() {
    // The boxes are 1 deep and centred 1 ahead of and behind the middle, so they cover 0.5 to 1.5
    // on either side with a gap between them.
    constexpr float kBoxOffset = 1.0f;
    Object& place = Object::Create("Stop place");
    place.Add<StopPlace>();
    for (const float z : {-kBoxOffset, kBoxOffset}) {
        Object& box = place.AddChild("Box", {{0.0f, 1.0f, z}});
        box.SetLayer(Layer::kPickups);
        box.Add<BoxCollider>({.size = {1.6f, 2.0f, 1.0f}, .trigger = true});
        box.Add<TriggerPlace>();
    }
    AddParkingFrame(place, kBay, kAccent);
    AddPointer(place, 3.6f, 1.0f, kAccent);
    // Hidden from the start, along with the boxes, frame and pointer beneath it.
    place.SetActive(false);
    return place;
}

Object& AddKerbPlaces(const char* name, const std::vector<Pose>& poses) {
    Object& places = Object::Create(name);
    // The colliders are disabled, so the places block nothing in the street.
    for (const Pose& pose : poses)
        places.AddChild("Place", pose).Add<BoxCollider>({.size = kOne * 0.3f}).SetEnabled(false);
    return places;
}

MeshPtr ModelCrate(Color boards) {
    constexpr float kBatten = 0.12f;
    constexpr Vec3 kHalf = kCrate * 0.5f;
    MeshBuilder m;
    m.brush.jitter = 0.05f;
    // The boards are 0.06 smaller than the crate each way, so the battens stand out by 0.03. The
    // base lies at height 0, which the collider in Crate has to match.
    m.Paint(boards).Box(kUp * kHalf.y, kCrate - kOne * 0.06f);
    m.Paint(Palette::kBark);
    // Each quarter turn adds one corner post, two rails and a brace. The post uses `z` for x as
    // well, which is right only while the crate is square in plan.
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const auto side = m.Push(At(kZero, yaw));
        const float z = kHalf.z - kBatten * 0.5f;
        m.Box({z, kHalf.y, z}, {kBatten, kCrate.y, kBatten});
        // Rails fit between the posts: 1.2 less two battens of 0.12 leaves 0.96.
        for (const float y : {kBatten * 0.5f, kCrate.y - kBatten * 0.5f})
            m.Box({0.0f, y, z}, {kCrate.x - 2.0f * kBatten, kBatten, kBatten});
        m.Beam({kBatten - kHalf.x, kBatten, z + 0.02f}, {kHalf.x - kBatten, kCrate.y - kBatten, z + 0.02f},
               {0.06f, kBatten});
    }
    return m.Build();
}

Template Crate(Color boards) {
    // Mesh and material are made once per call and captured, so all crates from one template share
    // them.
    return [mesh = ModelCrate(boards), material = MakeMaterial()](Object& root) {
        root.name = "Crate";
        root.Add<MeshRenderer>(mesh, material);
        root.Add<Body>({.mass = 120.0f});
        // Raised by half the height, as the crate's origin is at its base and not its middle.
        root.Add<BoxCollider>({.size = kCrate, .centre = kUp * (kCrate.y * 0.5f)});
        root.Add<Box>().crash = Clip(Sound::CrateCrash);
    };
}

template <class Kind>
Kind& AddJob(MissionController& board, const char* name, Object& pickups, Object& waitingPoint) {
    Kind& job = board.Self().AddChild(name).Add<Kind>();
    // Switched off before the rest is filled in, so a new job starts out inactive.
    job.Self().SetActive(false);
    job.containerCarGetPoints = pickups;
    job.passengerGetPoint = waitingPoint;
    // Read from the board here, so the board's stop place must be set before a job is added.
    job.stopPlace = board.stopPlace;
    job.metersBetween = kShortestFare;
    return job;
}

}  // namespace

void AddJobBoard(const Hud& hud) {
    MissionController& board = Object::Create("Job board").Add<MissionController>();
    board.btnStartMission = Theme::OnClick(*hud.jobStart, board, &MissionController::StartMission).Self();
    board.btnAction = Theme::OnClick(*hud.jobAction, board, &MissionController::OnBtnAction).Self();
    board.startImage = hud.jobImage;
    board.timerObj = hud.jobTimer;
    board.taxiS = SymbolSprite(Symbol::kTaxi);
    board.cargoS = SymbolSprite(Symbol::kTruck);
    board.hornClip = Clip(Sound::Horn);
    // Has to come before the waiting point and both jobs, which all use it.
    board.stopPlace = AddStopPlace();
    board.carLine = AddRouteLine();

    const City::Places& places = City::Places::Get();
    // As a child of the stop place it moves and turns with it. At 3.6 to the side it is well clear
    // of the bay, which reaches 1.5 from the middle.
    Object& onPavement = board.stopPlace->AddChild("Waiting point", At({3.6f, 0.15f, -0.5f}, -90.0f));
    board.missionTaxi =
        AddJob<MissionTaxi>(board, "Taxi job", AddKerbPlaces("Taxi places", places.taxiPlaces), onPavement).Self();

    auto& cargo =
        AddJob<MissionCargo>(board, "Cargo job", AddKerbPlaces("Cargo pickups", places.cargoPickups), onPavement);
    // Only cargo gets drop places and crate templates; AddJob has filled in what both jobs need.
    cargo.containerCarSetPoints = AddKerbPlaces("Cargo drops", places.cargoDrops);
    cargo.cargoPrefabs = {Crate(Palette::kWood), Crate(Palette::kOlive), Crate(Palette::kTeal)};
    board.missionCargo = cargo.Self();
}

}  // namespace Corvid::Content
