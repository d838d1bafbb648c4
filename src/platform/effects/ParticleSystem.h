#pragma once

#include <optional>
#include <span>

#include "platform/effects/ParticleStyle.h"
#include "platform/math/Rng.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Collider;
class Light;
struct Quad;

/// The particles of one system that hit one collider in a frame. Good only during the hook.
struct ParticleHit {
    Collider& other;
    std::span<const Vec3> points;
};

/// Emits along its object's forward. Particles that collide do so by rays, also when nothing is drawn; one born inside
/// a collider hits it there.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleStyle particleStyle = {}) : style(std::move(particleStyle)), rate(style.rate) {}

    ParticleStyle style;
    float rate;   ///< Particles a second while it plays.
    Color color;  ///< Multiplies the particles' own.
    bool emitting = true;
    bool playOnEnable = true;

    /// A lamp that flares up whenever it starts to play.
    struct Flash {
        Ref<Light> lamp;
        float intensity = 0.0f;
        float time = 0.1f;  ///< Seconds in which it dies down.
    } flash;

    /// Both reach the systems on the objects below too. Play starts again from the first burst; Stop lets live
    /// particles die out.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Bounds WorldBounds() const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0.0f;  ///< From 0 to 1.
        float life;        ///< Seconds.
        float size;
        float angle;  ///< Degrees.
        float spin;
        int picture;
    };

    struct Hit {
        Collider* collider;
        Vec3 point;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Submit(DrawList& list, const Sighting& sighting) const override;

    void Restart();
    void Emit(float delta);
    void Spawn(const Pose& from, Vec3 carried);
    void Move(Particle& particle, float delta);
    void Collide(Particle& particle, Vec3 from);
    void HitWhereBorn(Particle& particle);
    void ReportHits();
    void UpdateFlash() const;

    float SizeOf(const Particle& particle) const;
    Quad Shape(const Particle& particle, const Pose& space, const Pose& eye) const;
    void Paint(Quad& quad, const Particle& particle, Color light) const;

    std::vector<Particle> particles_;  ///< Oldest first.
    std::vector<Hit> hits_;
    Bounds bounds_;  ///< In the particles' own space.
    Rng rng_{Id()};  ///< Its own, so that looks never change what the game draws from the shared one.
    std::optional<Vec3> lastOrigin_;
    float time_ = kInfinity;  ///< Seconds since it started to play.
    float owed_ = 0.0f;       ///< The part of a particle that the rate has not yet emitted.
    bool playing_ = false;
    bool burstDue_ = false;
};

}  // namespace Platform
