/*
 * Spawns walkers, officers, traffic cars and police cars around the player, and moves calm walkers
 * and cars that have fallen behind. OnFrame compares the live counts with their caps and gives
 * each kind its own gate, timer and attempt. An attempt finds a place first and takes an object
 * from the pool only once it has one. Spawn enters that object in a live count, which its
 * DestroyGameObject lowers again, and so the gate can reopen. The road nodes have to be gathered
 * in OnCreate before a car can be placed.
 */
#include "population/pools/CreateAI.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "population/people/AIManager.h"
#include "population/police/PoliceManager.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "population/traffic/Node.h"
#include "vehicles/entry/CarComponents.h"

namespace Corvid {
namespace {

/// Metres from the player.
struct Ring {
    float inner;
    float outer;
};

constexpr Ring kTraffic{60.0f, 90.0f};
constexpr Ring kMovedTraffic{80.0f, 110.0f};
constexpr Ring kPoliceCarsOnFoot{40.0f, 80.0f};
constexpr Ring kPoliceCarsInChase{90.0f, 150.0f};
constexpr float kOfficerDistance = 35.0f;
constexpr float kNearestWhenWanted = 30.0f;
constexpr float kFootpathSearch = 30.0f;
// Larger than the outer edge of kPoliceCarsInChase, so that a car placed 150 m away is not at once
// far enough out to be sent back.
constexpr float kChasingCarRadius = 160.0f;
constexpr float kPauseWithoutNode = 1.0f;  ///< Seconds.
constexpr float kPauseAfterMove = 2.0f;

// The kind of officer by stars, from one.
constexpr int kKindOnFoot[] = {1, 1, 2, 3};
// The kinds double as PoolObjs values for the officers: 1 is polices, 2 is swats, 3 is soldiers.
// Reordering that enum would change who is spawned. With two stars a car has kind 2, which gives
// swatVeh from the table below and swats on its seats.
constexpr int kKindInVehicle[] = {1, 2, 2, 3};
constexpr PoolObjs kVehicleOfKind[] = {PoolObjs::polVeh, PoolObjs::swatVeh, PoolObjs::soldVeh};

/// While `open`, counts `timer` down, and then tries every frame until `attempt` succeeds.
void RunSpawner(bool open, float& timer, float interval, const auto& attempt) {
    // A shut gate freezes the timer, so a spawner that reopens goes on from where it stopped.
    if (!open) return;
    timer -= Time::Delta();
    if (timer <= 0.0f && attempt()) timer = interval;
}

// The result of TakeFromPool is used without a test, so PoolObjs::arena, which can give null, must
// not be passed here.
Object& Spawn(PoolObjs kind, Census census, Vec3 position) {
    Object& spawned = *PoolerForAI::instance->TakeFromPool(kind, position);
    spawned.Need<DestroyGameObject>().Count(census);
    return spawned;
}

AIManager& SpawnSeated(PoolObjs kind, Census census, const Object& vehicle, int sit) {
    Object& person = Spawn(kind, census, vehicle.Position());
    // Seating has to follow the spawn, because TakeFromPool clears the parent.
    PutOnSeat(person, vehicle, sit);
    return person.Need<AIManager>();
}

}  // namespace

void CreateAI::OnCreate() {
    inst = this;
    for (Node* node : paths->GetAllInChildren<Node>()) nodes.emplace_back(node);
}

void CreateAI::CreateObjects(bool value) {
    createVehicles = createHumans = createPolice = createPoliceVeh = value;
}

void CreateAI::OnFrame() {
    // With no time passing, a timer that has already run out would still make an attempt every
    // frame.
    if (Time::Delta() == 0.0f) return;
    const GameManager& gm = *GameManager::instance;
    const PoliceManager& pm = *PoliceManager::inst;
    const auto nodeIn = [this](Ring ring, bool inCamera) {
        return NodeDistance(Square(ring.inner), Square(ring.outer), inCamera);
    };

    RunSpawner(createHumans && gm.currentHumans < gm.maxHumans, humanTimer, humanTime,
               [&] { return CreateAIHuman(true); });
    RunSpawner(createPolice && pm.curPolice < pm.maxPolice, policeTimer, policeTime,
               [&] { return CreateAIHuman(false); });
    RunSpawner(createVehicles && gm.currentVehicles < gm.maxVehicles, vehicleTimer, vehTime,
               [&] { return InstantiateVehicle(nodeIn(kTraffic, false)); });

    // The test for stars also protects InstantiatePoliceVehicle, which uses stars - 1 as an index.
    // The officers' count may equal its cap here: at 6 of 6 one more car can come with just a
    // driver, and at 7 the gate is shut.
    const bool policeCarDue = pm.stars > 0 && pm.curPoliceCars < pm.maxPoliceCars && pm.curPolice <= pm.maxPolice;
    RunSpawner(createPoliceVeh && policeCarDue, policeVehTimer, vehPolTime, [&] {
        const bool driving = PlayerStates().curState == CharState::car;
        return InstantiatePoliceVehicle(nodeIn(driving ? kPoliceCarsInChase : kPoliceCarsOnFoot, driving));
    });
}

bool CreateAI::InView(const Bounds& bounds) const {
    const auto other = std::ranges::find_if(otherCams, [](const auto& camera) { return camera->IsLive(); });
    // One camera decides: the first live one in otherCams, or `cam` if none of them is live.
    return (other != otherCams.end() ? *other : cam)->InView(bounds);
}

bool CreateAI::WouldBeSeenAt(Vec3 point) const {
    // This moves the shared probe object, so its position means nothing between calls.
    checkBound->Self().SetPosition(point);
    return InView(checkBound->WorldBounds());
}

bool CreateAI::IsOccupied(const Node& node) const {
    return !Physics::OverlapSphere(node.Self().Position(), offsetDistance, MaskOf(Layer::kVehicles)).empty();
}

std::vector<Node*> CreateAI::NodesBetween(float minD, float maxD) const {
    const Vec3 player = GameManager::instance->player->Position();
    std::vector<Node*> found;
    for (const auto& node : nodes) {
        // Distances stay squared, so callers pass squared limits: the ring of 60 to 90 m becomes
        // 3600 to 8100, and a node 70 m away, at 4900, is kept.
        const float distance = DistanceSquared(node->Self().Position(), player);
        if (distance > minD && distance < maxD) found.push_back(node.Get());
    }
    return found;
}

Node* CreateAI::NodeDistance(float minD, float maxD, bool inCamera) const {
    std::vector<Node*> candidates = NodesBetween(minD, maxD);
    // Keeps the nodes whose view state equals `inCamera`, so false asks for hidden nodes and true
    // for visible ones.
    std::erase_if(candidates,
                  [&](const Node* node) { return InView(node->Self().Need<Collider>().WorldBounds()) != inCamera; });
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

/// One try at a place to walk on, about `radius` from the player and out of view.
std::optional<Vec3> CreateAI::HiddenFootpath(float radius) const {
    const Vec3 candidate = GameManager::instance->player->Position() + Random().OnSphere() * radius;
    const auto point = Navigation::Sample(candidate, kFootpathSearch, kWalkArea);
    return point && !WouldBeSeenAt(*point) ? point : std::nullopt;
}

bool CreateAI::CreateAIHuman(bool cit) {
    const int stars = PoliceManager::inst->stars;
    const auto point = HiddenFootpath(cit ? static_cast<float>(Random().Range(31, 40)) : kOfficerDistance);
    // The search round the candidate can bring the point much closer than the radius asked for,
    // hence this second test of the distance from two stars up.
    if (!point || (stars > 1 && SquaredDistanceToPlayer(*point) < Square(kNearestWhenWanted))) return false;

    if (cit) {
        Spawn(PoolObjs::humans, Census::Humans, *point).Need<AIManager>().Init(nullptr);
    } else if (stars > 0) {
        // Without stars an officer's attempt spawns nobody but still returns true, so its timer
        // starts over and this index stays at zero or above.
        const int kind = kKindOnFoot[stars - 1];
        Spawn(static_cast<PoolObjs>(kind), Census::Police, *point).Need<AIManager>().InitPolice(nullptr, kind, -1);
    }
    return true;
}

bool CreateAI::InstantiateVehicle(Node* node) {
    if (!node || IsOccupied(*node)) return false;
    Object& car = Spawn(PoolObjs::vehicles, Census::Vehicles, node->Self().Position());
    auto& brain = car.Need<AIVehicle>();
    // The car is put on its road before Init, because Init calls CheckWays.
    brain.EnterRoad(*node);
    brain.Init();
    // The driver counts among the humans, so each traffic car also uses up room under the walkers'
    // cap.
    SpawnSeated(PoolObjs::humans, Census::Humans, car, 0).Init(&car);
    return true;
}

bool CreateAI::InstantiatePoliceVehicle(Node* node) {
    if (!node || IsOccupied(*node)) return false;
    const Vec3 place = node->Self().Position();
    // A node with nothing beneath it is refused before anything leaves the pool.
    if (!Physics::Raycast(place + kUp, -kUp, kInfinity)) return false;

    const PoliceManager& pm = *PoliceManager::inst;
    const int kind = kKindInVehicle[pm.stars - 1];
    Object& car = Spawn(kVehicleOfKind[kind - 1], Census::PoliceCars, place);
    car.LookAt(GameManager::instance->player->Position().WithY(place.y));
    car.Need<AIVehicle>().Init();
    // Set after the spawn, since the default of zero would let the despawner return the car as
    // soon as it is unseen.
    car.Need<DestroyGameObject>().anotherDist = Square(kChasingCarRadius);

    const auto seats = std::ssize(car.Need<CarComponents>().sitPoint);
    // The driver's seat is filled whatever the cap says. Each spawn raises curPolice, so the test
    // sees the new count: with 5 of 6 officers out, a car with four seats gets its driver and no
    // one else.
    for (int n = 0; n < seats && (n == 0 || pm.curPolice < pm.maxPolice); ++n) {
        SpawnSeated(static_cast<PoolObjs>(kind), Census::Police, car, n).InitPolice(&car, kind, n);
    }
    return true;
}

void CreateAI::ChangeHumanTransorm(Object& tr) {
    const auto point = HiddenFootpath(static_cast<float>(Random().Range(40, 60)));
    // Without a point the walker stays where it is, and the despawner asks again on a later frame.
    if (!point) return;
    tr.SetRotation({});
    tr.Need<NavAgent>().Warp(*point);
}

void CreateAI::ChangeVehicleTransform(Object& tr) {
    // One pause serves all cars, and it is counted down in these calls alone.
    if (tvt > 0.0f) {
        tvt -= Time::Delta();
        return;
    }
    Node* node = NodeDistance(Square(kMovedTraffic.inner), Square(kMovedTraffic.outer), false);
    if (!node) tvt = kPauseWithoutNode;
    auto& brain = tr.Need<AIVehicle>();
    // An occupied node sets no pause, so the next call can pick another node straight away.
    if (!node || IsOccupied(*node) || brain.policeAI) return;
    tvt = kPauseAfterMove;
    brain.EnterRoad(*node);
    brain.CheckWays();
}

}  // namespace Corvid
