/*
 * Holds the parts of the arena that act by themselves: walking fighters, the ramming car, repair
 * kits, the zone round the arena and the grid of points. Whatever scores goes through one helper,
 * which adds points and seconds to the mission's director together. Parts that must act once check
 * whether they are already doomed, since several contacts can arrive before they are gone.
 */
#include "missions/arena/ArenaProps.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/hub/Tag.h"
#include "core/progress/PlayerManager.h"
#include "core/services/AudioManager.h"
#include "missions/director/RepeatMissionManager.h"
#include "missions/shooting/WaveTargets.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "population/pools/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid {
namespace {

struct Bonus {
    int points;
    float seconds;
};

constexpr Bonus kForFighter{1, 1.0f};
constexpr Bonus kForCar{15, 5.0f};
constexpr float kKitHealth = 200.0f;
constexpr float kRammingSpeed = 6.0f;  ///< Metres a second between the two.
constexpr float kBlowTime = 0.5f;      ///< Seconds.
constexpr float kToppled = 0.5f;       ///< Of the upward part of a car's up axis.
constexpr float kLongestLie = 2.0f;    ///< Seconds.

void Score(RepeatMissionManager* director, Bonus bonus) {
    if (!director) return;
    director->counter += bonus.points;
    director->timer += bonus.seconds;
}

}  // namespace

void ArenaPeople::OnStart() {
    Self().Need<StatesManager>().deathEvent.Add(this, &ArenaPeople::OnDead);
}

void ArenaPeople::OnFrame() {
    // The walking happens inside this condition. Without points it is skipped, and a true result
    // moves the fighter on to his next point.
    if (points.empty() || !WalkTowards(Self().Need<StatesManager>(), points[currentPoint]->Position())) return;
    // After the last point a fresh route is drawn and the index returns to 0, before it is used to
    // look up a point again.
    if (++currentPoint == std::ssize(points)) OnPoint();
}

void ArenaPeople::OnPoint() {
    points = RepeatMissionManager::inst->GetArenaPoints();
    currentPoint = 0;
}

void ArenaPeople::OnDead(Fraction f) {
    // Emptying the route is what keeps a dead fighter from being walked any further.
    points.clear();
    if (f == Fraction::Friend) Score(Director(), kForFighter);
}

void ArenaCar::ArenaSpawn() {
    // Destroying this component after the first score makes later calls end here.
    if (IsDoomed()) return;
    Score(Director(), kForCar);
    Destroy();
}

void Plough::OnCollisionEnter(const Collision& collision) {
    auto* rival = collision.other.Self().Root().Get<AIVehicle>();
    const bool hard = Dot(collision.relativeVelocity, Self().Forward()) < -kRammingSpeed;
    // A dot product of -8 is a hard blow and one of -5 is not. A negative local z puts the contact
    // behind the car's origin, so being struck from the rear deals no damage here.
    if (!rival || !hard || Self().ToLocal(collision.points.front().point).z < 0.0f) return;
    // Each car has two colliders, so one blow may be reported several times.
    if (Time::Now() - lastBlow < kBlowTime) return;
    lastBlow = Time::Now();
    rival->HitVehicle(damage, nullptr, Fraction::Friend);
}

void SelfRighting::OnStep() {
    // An upward part below 0.5 means a tilt of more than 60 degrees. One step at a lesser tilt
    // starts the two seconds over.
    lying = Self().Up().y < kToppled ? lying + Time::kStep : 0.0f;
    if (lying < kLongestLie) return;
    // Lifts the car by one unit and keeps only its heading; the next step then finds it upright
    // and clears `lying`.
    Self().Place(Self().Position() + kUp, Quat::Yaw(YawOf(Self().Forward())));
    Self().Need<Body>().SetAngularVelocity(kZero);
}

void CarHeal::OnTriggerEnter(Collider& other) {
    AIVehicle* car = PlayerVehicleOf(other);
    if (!car || IsDoomed()) return;
    AudioManager::inst->ActionSound(sound, 1.0f);
    car->Repair(kKitHealth);
    Self().Destroy();
}

void GameOverZone::OnTriggerEnter(Collider& other) {
    Object& root = other.Self().Root();
    // Asks whether the player is part of what came in, which also holds when he sits in the car
    // that entered.
    if (GameManager::instance->player->IsWithin(root)) {
        PlayerManager::inst->Death(true);
        Destroy();
    } else if (other.Self().tag == Tag::kVehicle && root.Get<AIVehicle>()) {
        // A car without an ArenaCar is cleared away in the same manner but scores nothing.
        if (auto* arenaCar = root.Get<ArenaCar>()) arenaCar->ArenaSpawn();
        root.Need<DestroyGameObject>().Pooling();
    }
}

void CarMagArea::OnFrame() {
    if (!create && !clear) return;
    // The old points go whichever flag is set, so `create` replaces the grid instead of adding to
    // it. If both flags are set, `clear` wins.
    for (const auto& point : std::exchange(points, {})) point->Destroy();
    // Row 0 is left out: a `length` of 4 and a `weigth` of 3 give nine points, in rows 5, 10 and
    // 15 metres out at the default `range`.
    for (int row = 1; !clear && row < length; ++row) {
        for (int column = 0; column < weigth; ++column) {
            const Vec3 offset = Vec3{static_cast<float>(column), 0.0f, static_cast<float>(row)} * range;
            points.emplace_back(Self().AddChild(pointStart->name))->Place(pointStart->Position() + offset, {});
        }
    }
    create = clear = false;
}

}  // namespace Corvid
