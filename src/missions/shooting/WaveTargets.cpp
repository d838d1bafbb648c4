/*
 * Tells the director how each target ended, so that the mission coroutines can stop waiting. A
 * walker can end by death, by reaching his last point or by being destroyed, and only the first of
 * these counts. A car is counted in one place, its destruction, where a flag set at the end of the
 * route tells an escape from a kill.
 */
#include "missions/shooting/WaveTargets.h"

#include "core/character/StatesManager.h"
#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"

namespace Corvid {
namespace {

constexpr float kHurriedPace = 0.8f;

void CountTarget(RepeatMissionManager* director, bool killed) {
    if (!director) return;
    director->trig = true;
    director->hits += killed ? 1 : 0;
    ++director->counter;
}

}  // namespace

bool WalkTowards(StatesManager& person, Vec3 goal) {
    const Vec3 way = (goal - person.Self().Position()).Flat();
    if (way.LengthSquared() <= 1.0f) return true;
    // While he aims he gets no direction, but his goal stays, so he walks on afterwards.
    person.inp.moveDirection = person.states.isAiming ? kZero : way.Normalized();
    return false;
}

void AIMovepoint::OnStart() {
    DeathWatcher::OnStart();
    Self().Need<StatesManager>().inp.moveAmount = speed;
    PlayerStates().shootEvent.Add(this, &AIMovepoint::Shoot);
}

void AIMovepoint::OnFrame() {
    if (finished || !WalkTowards(Self().Need<StatesManager>(), points.at(currentPoint)->Position())) return;
    if (++currentPoint == std::ssize(points)) OnPoint();
}

void AIMovepoint::Shoot(StatesManager&, Object*, bool, bool) {
    Self().Need<StatesManager>().inp.moveAmount = kHurriedPace;
}

void AIMovepoint::OnPoint() {
    Finish(false);
    Self().Destroy();
}

void AIMovepoint::OnDead(Fraction) {
    Finish(true);
}

void AIMovepoint::OnDestroy() {
    Finish(false);
}

void AIMovepoint::Finish(bool killed) {
    // A killed walker is destroyed later as well; that second call returns here, and the kill
    // stands.
    if (std::exchange(finished, true)) return;
    CountTarget(Director(), killed);
    if (arrow) arrow->SetActive(false);
    Unmark(Self());
}

void CarRPGMove::OnEnable() {
    Minimap::Inst()->AddObject(Self(), MinimapIconKind::Enemy);
}

void CarRPGMove::OnPoint() {
    // Must be set before Destroy, because OnDestroy reads it: otherwise an escaped car would count
    // as a hit.
    point = true;
    Self().Destroy();
}

void CarRPGMove::OnDestroy() {
    CountTarget(Director(), !point);
    Unmark(Self());
}

}  // namespace Corvid
