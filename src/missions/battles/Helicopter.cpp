/*
 * Flies an enemy gunship through its whole fight. It follows the approach, then faces the player
 * and shoots, moving to another point when he comes too near or when half its health is gone.
 * `flight` holds the main routine and `rotateIE` the turn under way; a fatal hit stops both and
 * leaves the body to physics. That hit raises the director's `counter`, while the crash that
 * follows sets `trig`.
 */
#include "missions/battles/Helicopter.h"

#include "core/hub/GameManager.h"
#include "core/minimap/Minimap.h"
#include "missions/director/RepeatMissionManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Body.h"
#include "platform/ui/Image.h"

namespace Corvid {
namespace {

constexpr float kFlyingPitch = 20.0f;  ///< Degrees.
constexpr float kSpinSpeed = 100.0f;   ///< Degrees a second while it falls.
constexpr float kBobSpeed = 1.0f;
constexpr float kApproachReachSquared = 200.0f;
constexpr float kCirclingReach = 10.0f;
constexpr float kSafeDistanceFactor = 1.4f;  ///< Of the squared `radiusReact`.
constexpr float kStopTime = 2.0f;
constexpr float kStopDistance = 10.0f;
constexpr float kBelowTheWorld = -10.0f;

float BobTime() {
    return Random().Range(0.5f, 1.0f);
}

}  // namespace

void Helicopter::OnStart() {
    source = Self().Need<AudioSource>();
    _hp = hp;
    high = BobTime();
    Move(ways.at(0));
}

void Helicopter::OnStep() {
    if (death) return;
    // Levels the nose in the hover. While the way's `nose` is set, FlyForward pitches it instead,
    // and the two would work against each other.
    if (!currentWay.nose) PitchNose(0.0f);
    Bob();
}

void Helicopter::OnDestroy() {
    Unmark(Self());
    DestroyExplosionPrefab();
}

// Drifts up or down at one unit a second and turns after a random half to whole second. It moves
// from the present position, so it adds to whatever flight is under way.
void Helicopter::Bob() {
    Self().SetPosition(Self().Position() + kUp * ((up ? kBobSpeed : -kBobSpeed) * Time::kStep));
    high -= Time::kStep;
    if (high >= 0.0f) return;
    up = !up;
    high = BobTime();
}

void Helicopter::PitchNose(float degrees) {
    nose->SetLocalRotation(Slerp(nose->LocalRotation(), Quat::Euler(degrees, 0.0f, 0.0f), Time::kStep * speedRotNose));
}

void Helicopter::FlyForward() {
    PitchNose(kFlyingPitch);
    Self().SetPosition(Self().Position() + Self().Forward() * (Time::kStep * speedMove));
}

void Helicopter::TurnTo(Object& point) {
    // A call during a turn is ignored, so callers may ask on every step, and a turn to an earlier
    // point is finished first.
    if (!rotateIE.IsRunning()) rotateIE = Start(SmoothRotate(point));
}

Routine Helicopter::SmoothRotate(Ref<Object> tr) {
    const Quat from = Self().Rotation();
    for (float elapsed = Time::kStep; elapsed <= LerpTime; elapsed += Time::kStep) {
        // The start of the turn is fixed, but the direction is taken afresh on each step, because
        // the gunship moves while it turns.
        Self().SetRotation(Slerp(from, Quat::Look(tr->Position() - Self().Position()), elapsed / LerpTime));
        co_await NextStep();
    }
}

// Glides on with a speed that falls evenly to nothing: half of `speedMove` is left after one of
// the two seconds. Death ends it early, so that it does not hold up the fall.
Routine Helicopter::SmoothStop() {
    rotateIE.Stop();
    const Vec3 ahead = Self().Position() + Self().Forward() * kStopDistance;
    for (float elapsed = 0.0f; elapsed < kStopTime && !death; elapsed += Time::kStep) {
        Self().SetPosition(
            MoveTowards(Self().Position(), ahead, (1.0f - elapsed / kStopTime) * Time::kStep * speedMove));
        co_await NextStep();
    }
}

void Helicopter::Move(HeliWay way) {
    currentWay = std::move(way);
    flight.Stop();
    flight = Start(MoveIE());
}

Routine Helicopter::MoveIE() {
    for (const auto& point : currentWay.points) {
        // The limit is a squared distance, so a point counts as reached within about 14 units.
        while (DistanceSquared(Self().Position(), point->Position()) >= kApproachReachSquared) {
            co_await NextStep();
            TurnTo(*point);
            FlyForward();
        }
    }
    Start(SmoothStop());
    // Half of the two-second stop, so the shooting begins while the gunship still glides.
    co_await GameSeconds(1.0f);

    // Replaced only now, because the loop above walks through the points of the old way.
    currentWay = ways.at(1);
    shooting = Start(Shooting());
    // Hits are ignored until this is set, so the gunship cannot be hurt on its approach.
    canHit = true;
    ShowHealth();
    co_await AroundPlayer();
}

Routine Helicopter::AroundPlayer() {
    for (;;) {
        co_await NextStep();
        const Vec3 toPlayer = GameManager::instance->player->Position() - Self().Position();
        Self().SetRotation(Slerp(Self().Rotation(), Quat::Look(toPlayer), Time::kStep * speedRotNose));
        // It stays put while the player keeps his distance, unless FirstExpl has asked for a move
        // through `changePosition`.
        if (!changePosition && toPlayer.LengthSquared() >= Square(radiusReact)) continue;
        // Clears the request and passes on its opposite: false for a move asked for at half
        // health, true for one caused only by the player's nearness.
        StopAttack(!std::exchange(changePosition, false));
        co_await Relocate();
    }
}

Routine Helicopter::Relocate() {
    Object& point = PickCirclingPoint();
    // Set for the length of the flight, so that OnStep leaves the nose down.
    currentWay.nose = true;
    while (DistanceSquared(Self().Position(), point.Position()) > Square(kCirclingReach)) {
        TurnTo(point);
        FlyForward();
        co_await NextStep();
    }
    currentWay.nose = false;
    Start(SmoothStop());
    shooting = Start(Shooting());
}

/// One that is well away from the player, or else the farthest.
Object& Helicopter::PickCirclingPoint() const {
    const auto distance = [](const Ref<Object>& point) { return SquaredDistanceToPlayer(point->Position()); };
    Refs<Object> safe = currentWay.points;
    // The factor applies to the square: a `radiusReact` of 10 gives 140, so a point must be more
    // than about 11.8 units from the player.
    std::erase_if(safe,
                  [&](const auto& point) { return distance(point) <= Square(radiusReact) * kSafeDistanceFactor; });
    return safe.empty() ? *std::ranges::max(currentWay.points, {}, distance) : *Random().Pick(safe);
}

void Helicopter::ShowHealth() const {
    RepeatMissionManager* director = Director();
    if (!director) return;
    Object& bar = ID == 0 ? *director->heliBar : *director->heliBar2;
    Ref<Object>(bar.FindDeep("HP"))->Need<Image>().fillAmount = Clamp01(_hp / hp);
    bar.SetActive(_hp > 0.0f);
}

void Helicopter::OnHit(float hit) {
    if (death || !canHit) return;
    _hp -= hit;
    ShowHealth();
    // With an `hp` of 100 this starts at 50 or below, and the exchange lets it start only once
    // however many hits follow.
    if (_hp <= hp / 2.0f && !std::exchange(halfHP, true)) Start(FirstExpl());
    if (_hp > 0.0f) return;

    // Counted at the fatal hit and not at the crash, so the battle with two gunships need not wait
    // for the wreck to land.
    if (RepeatMissionManager* director = Director()) ++director->counter;
    death = true;
    flight.Stop();
    rotateIE.Stop();
    StopAttack(true);
    Start(FinalExpl());
    Start(Falling());
}

Routine Helicopter::Bursts(float firstPause, float lastPause) {
    // Each burst takes the pause of its own index, so `expls` may hold no more than three.
    const float pauses[] = {firstPause, 0.1f, lastPause};
    for (std::size_t i = 0; i < expls.size(); ++i) {
        expls[i]->Self().SetActive(true);
        expls[i]->Play();
        source->PlayOneShot(explClip, i + 1 < expls.size() ? 0.9f : 0.8f);
        co_await GameSeconds(pauses[i]);
    }
}

Routine Helicopter::FirstExpl() {
    co_await Bursts(0.5f, 0.5f);
    // AroundPlayer picks this up on one of its next steps and sends the gunship elsewhere.
    changePosition = true;
    DestroyExplosionPrefab();
    for (const auto& smoke : smokes) smoke->SetActive(true);
}

Routine Helicopter::FinalExpl() {
    for (;;) co_await Bursts(0.4f, 0.3f);
}

Routine Helicopter::Falling() {
    auto& body = Self().Need<Body>();
    // Up to now the code has set the position itself; from here gravity pulls the body down. The
    // spin is set again on each step, so a change to it does not last.
    body.SetKinematic(false);
    body.SetUseGravity(true);
    while (Self().Position().y > kBelowTheWorld) {
        PitchNose(kFlyingPitch);
        body.SetAngularVelocity(kUp * (kSpinSpeed * kDegToRad));
        co_await NextStep();
    }
    // Reached when the fall has met nothing by a height of -10. A collision on the way calls Crash
    // sooner.
    Crash();
}

void Helicopter::OnCollisionEnter(const Collision&) {
    if (death) Crash();
}

void Helicopter::Crash() {
    // Several collisions, or a collision and the end of the fall, may each call this, but only the
    // first counts.
    if (std::exchange(crashed, true)) return;
    // Detached first, so that the explosion can last its five seconds although the gunship goes
    // after 0.2.
    finalExplosion->SetParent(nullptr);
    finalExplosion->SetActive(true);
    finalExplosion->DestroyAfter(5.0f);
    Self().DestroyAfter(0.2f);
    if (RepeatMissionManager* director = Director()) director->trig = true;
}

}  // namespace Corvid
