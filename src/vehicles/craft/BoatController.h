#pragma once

#include "core/Prelude.h"
#include "platform/math/Curve.h"

namespace Corvid {

enum class BoatState { Idle, Up, Run, Down };

/// Moves the player's boat by its transform, at a water height of its own. Its body only finds what it runs into.
class BoatController : public Component {
public:
    float waterLevel = 0.0f;      ///< The height at which the hull rides.
    float maxSteer = 50.0f;       ///< Degrees.
    float angleUp = 9.0f;         ///< Degrees that the bow lifts.
    float maxDeltaSpeed = 22.0f;  ///< The top speed, in metres a second.
    Curve idleWiggleUpCurve = Curve::Eased({{0.0f, 0.0f}, {1.0f, 1.0f}});
    Curve idleLift;          ///< Metres above `waterLevel` at rest, over one bob.
    Curve forwardLiftCurve;  ///< The same under way, where top speed makes it five times as much.
    Ref<Object> sit;
    Ref<ParticleSystem> spray;

    // Per second.
    float wiggleSpeed = 0.6f;
    float idleLiftSpeed = 0.2f;
    float liftSpeed = 0.6f;
    float speedSteer = 1.0f;
    float speedRotStop = 1.0f;
    float speedRotate = 1.0f;

    BoatState state = BoatState::Idle;
    float deltaSpeed = 1.0f;  ///< Metres a second; negative astern, and 1 at rest.
    bool canControl = false;

    void StartBoat();

    /// Stops it upright where it is.
    void ResetBoat();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    void Ride();
    void BeginBlend(BoatState next);
    void BlendBow(float pitch, float height, BoatState next);
    void Bob(float rate, const Curve& lift, float base, float scale);
    void DrawWiggle();
    void ApplyWiggle();
    void Steer();
    void Run();
    void WorkThrottle();
    void KeepOffTheShore();
    void BounceOff(Vec3 away);

    /// The pitch and roll of `angles`, at the boat's heading.
    Quat Heading(Vec3 angles) const { return Quat::Euler(angles.WithY(Self().Euler().y)); }

    Ref<Body> rb_;
    Ref<AudioSource> source_;
    float steer_ = 0.0f;  ///< Degrees.
    Vec3 speedVector_;    ///< The direction that is wanted.
    Vec3 velocity_;       ///< The same, smoothed.
    Vec3 lastPos_;
    bool swapVelocityW_ = false;  ///< Ahead is engaged.
    bool swapVelocityS_ = false;  ///< Astern is.
    bool col_ = false;            ///< It has hit something since the last frame.

    Vec3 offsetAngles_;  ///< Where the running blend or wiggle began.
    float offsetHeight_ = 0.0f;
    Vec3 wiggleAngles_;    ///< Where the wiggle ends.
    bool change_ = false;  ///< Alternates the wiggles' direction.
    float t1_ = 0.0f;      ///< The progress of a blend or wiggle.
    float t2_ = 0.0f;      ///< The progress of a bob.
};

}  // namespace Corvid
