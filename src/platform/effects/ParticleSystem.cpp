/*
 * Simulates particles from birth to the hits that they report. Play or enabling only marks a burst
 * as due; OnLateFrame then moves the live particles, emits new ones, removes the ended, refits the
 * bounds and last of all reports hits. An age of 1 marks a particle as ended. One that hits
 * without bouncing is ended this way, and its hit waits in hits_, which outlives it. While game
 * time stands still, nothing here advances.
 */
#include "platform/effects/ParticleSystem.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

constexpr std::size_t kMostParticles = 256;

/// Metres a second above which an object has been put somewhere else, and did not fly there.
constexpr float kTeleportSpeed = 250.0f;

constexpr float kSkin = 0.03f;      ///< Metres that a bounced particle keeps from the surface.
constexpr float kRestSpeed = 0.7f;  ///< Metres a second below which it stops tumbling.

float Draw(Rng& rng, ParticleStyle::Spread spread) {
    return rng.Range(spread.least, spread.most);
}

/// Evenly spread within `degrees` of +z.
Vec3 InCone(Rng& rng, float degrees) {
    // Equal steps of z cut bands of equal area from a sphere, so an even z gives even directions,
    // where an even angle would crowd the middle. At 180 degrees z runs from -1 to 1, the whole
    // sphere.
    const float z = rng.Range(std::cos(degrees * kDegToRad), 1.0f);
    const float around = rng.Range(0.0f, 2.0f * kPi);
    const float side = std::sqrt(std::max(1.0f - z * z, 0.0f));
    return {side * std::cos(around), side * std::sin(around), z};
}

}  // namespace

void ParticleSystem::Play() {
    for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->playing_ = false;
}

// The burst waits for the end of the frame: a pooled effect is put in its place only after it has been switched on.
void ParticleSystem::Restart() {
    if (!playing_) {
        lastOrigin_.reset();
        owed_ = 0.0f;
    }
    playing_ = true;
    burstDue_ = true;
    time_ = 0.0f;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    playing_ = false;
    burstDue_ = false;
    // Set before UpdateFlash, which then sees a flash that is long over.
    time_ = kInfinity;
    UpdateFlash();
}

void ParticleSystem::OnLateFrame() {
    const float delta = Time::Delta();
    if (delta <= 0.0f) return;
    UpdateFlash();
    time_ += delta;
    if (!playing_ && !burstDue_ && particles_.empty()) return;

    for (Particle& particle : particles_) Move(particle, delta);
    // Comes after the moves above, since Emit itself moves what the rate bears by its share of the
    // frame. The ended go only afterwards, which also catches those that hit where they were born.
    if (playing_ || burstDue_) Emit(delta);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1.0f; });

    bounds_ = {};
    for (const Particle& particle : particles_) {
        const float reach = SizeOf(particle) * style.length +
                            (style.stretch > 0.0f ? style.stretch * particle.velocity.Length() : 0.0f);
        bounds_.Grow(Bounds::Around(particle.position, kOne * reach));
    }
    // A system with neither burst nor rate is not spent before its duration, so its rate can still
    // be raised later.
    const bool spent = time_ >= style.duration || (style.burst > 0 && rate <= 0.0f);
    if (spent && particles_.empty()) playing_ = false;
    ReportHits();
}

void ParticleSystem::Emit(float delta) {
    Pose from = style.local ? Pose{} : Self().DrawnPose();
    if (style.upwards) from.rotation = Quat::Look(kUp, kRight);
    const Vec3 origin = from.position;
    // Zero in the first frame after a start, when there is no last origin, and for local
    // particles, whose origin stays at zero.
    Vec3 velocity = (origin - lastOrigin_.value_or(origin)) / delta;
    if (velocity.LengthSquared() > Square(kTeleportSpeed)) velocity = kZero;
    lastOrigin_ = origin;

    // The exchange comes first, so a burst that falls due while emitting is off is lost, not put
    // off. One already due still goes off after Stop.
    const int burst = std::exchange(burstDue_, false) && emitting ? style.burst : 0;
    for (int i = 0; i < burst && particles_.size() < kMostParticles; ++i) Spawn(from, velocity);
    // Tests the start of the frame, so even a duration shorter than one frame emits once.
    if (!playing_ || !emitting || rate <= 0.0f || time_ - delta >= style.duration) return;

    // Each is born at its own moment within the frame, so that a fast emitter leaves a line and not clumps.
    for (owed_ += rate * delta; owed_ >= 1.0f; owed_ -= 1.0f) {
        // Still pays off what is owed, or a full system would save up a clump for when there is
        // room.
        if (particles_.size() >= kMostParticles) continue;
        // At a rate of 100, a frame of 0.02 s and 0.5 owed before, owed_ becomes 2.5: two are
        // born, 0.015 s and 0.005 s ago, and 0.5 is carried over.
        const float ago = std::min((owed_ - 1.0f) / rate, delta);
        Spawn({origin - velocity * ago, from.rotation}, velocity);
        Move(particles_.back(), ago);
    }
}

void ParticleSystem::Spawn(const Pose& from, Vec3 carried) {
    const Vec3 direction = from.rotation * InCone(rng_, style.cone);
    particles_.push_back({.position = from.position + rng_.InSphere() * style.radius,
                          .velocity = direction * Draw(rng_, style.speed) + carried * style.inherit,
                          .life = Draw(rng_, style.life),
                          .size = Draw(rng_, style.size),
                          .angle = rng_.Range(-style.tilt, style.tilt),
                          .spin = rng_.Range(-style.spin, style.spin),
                          .picture = rng_.Index(style.pictures)});
    if (style.collidesWith != 0 && !style.local && style.bounce <= 0.0f) HitWhereBorn(particles_.back());
}

// A ray passes out of a collider that it starts in unseen, so a nozzle held inside a body would never touch it.
void ParticleSystem::HitWhereBorn(Particle& particle) {
    for (Collider* inside : Physics::OverlapSphere(particle.position, kSkin, style.collidesWith)) {
        if (inside->Self().IsWithin(Self().Root())) continue;
        particle.age = 1.0f;
        hits_.push_back({inside, particle.position});
        return;
    }
}

void ParticleSystem::Move(Particle& particle, float delta) {
    // One that ended where it was born still gets here from Emit, and would otherwise report a
    // second hit.
    if (particle.age >= 1.0f) return;
    const Vec3 from = particle.position;
    if (!style.local) particle.velocity.y -= style.gravity * delta;
    // Dividing slows but never reverses, however long the frame: a drag of 5 over 0.1 s leaves two
    // thirds.
    particle.velocity /= 1.0f + style.drag * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta / std::max(particle.life, 1e-3f);
    if (style.collidesWith != 0 && !style.local) Collide(particle, from);
}

void ParticleSystem::Collide(Particle& particle, Vec3 from) {
    const Vec3 way = particle.position - from;
    const auto hit = Physics::Raycast(from, way, way.Length(), style.collidesWith);
    if (!hit || hit->collider->Self().IsWithin(Self().Root())) return;

    if (style.bounce <= 0.0f) {
        particle.age = 1.0f;
        hits_.push_back({hit->collider, hit->point});
        return;
    }
    particle.position = hit->point + hit->normal * kSkin;
    // Taking away the part along the normal twice mirrors the velocity: (3, -4, 0) on level ground
    // with a bounce of 0.5 becomes (1.5, 2, 0).
    particle.velocity = (particle.velocity - Project(particle.velocity, hit->normal) * 2.0f) * style.bounce;
    if (particle.velocity.LengthSquared() < Square(kRestSpeed)) particle.spin = 0.0f;
}

void ParticleSystem::ReportHits() {
    // Taken out first, so that hooks work on a finished list. Hits on A, B and A make two calls: A
    // with two points, then B with one.
    std::vector<Hit> hits = std::exchange(hits_, {});
    while (!hits.empty()) {
        Collider* other = hits.front().collider;
        std::vector<Vec3> points;
        for (const Hit& hit : hits) {
            if (hit.collider == other) points.push_back(hit.point);
        }
        std::erase_if(hits, [&](const Hit& hit) { return hit.collider == other; });
        Self().Notify([&](Component& component) { component.OnParticleHit({*other, points}); });
    }
}

void ParticleSystem::UpdateFlash() const {
    // Falls with the square of the time left: halfway through, a quarter of the intensity remains.
    if (flash.lamp) flash.lamp->intensity = flash.intensity * Square(InverseLerp(flash.time, 0.0f, time_));
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return style.growth.IsEmpty() ? particle.size : particle.size * style.growth(particle.age);
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {};
    return style.local ? bounds_.Placed({Self().Position(), Self().Rotation()}) : bounds_;
}

}  // namespace Platform
