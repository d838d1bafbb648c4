#pragma once

#include <span>

#include "platform/render/Renderer.h"

namespace Platform {

class Collider;

/// The particles of one system that hit one collider in a frame. Good only during the hook.
struct ParticleHit {
    Collider& other;
    std::span<const Vec3> points;
};

/// Emits along its object's forward. Particles that collide do so by rays, also when nothing is drawn.
class ParticleSystem : public Renderer {
public:
    float rate = 0.0f;  ///< Particles a second while it plays.
    Color color;        ///< Multiplies the particles' own.
    bool emitting = true;

    /// Both reach the systems on the objects below too. Play starts again from the first burst; Stop lets live
    /// particles die out.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Bounds WorldBounds() const override;
};

}  // namespace Platform
