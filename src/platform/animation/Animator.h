#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/AnimId.h"
#include "platform/animation/Bone.h"
#include "platform/scene/Component.h"

namespace Platform {

struct AnimatorController;
class HumanoidRig;
class LayerPlayer;
class TrackTargets;

enum class Hand { Left, Right };

struct LookAtWeights {
    float overall = 0.0f;
    float body = 0.0f;
    float head = 1.0f;
};

/// Plays a controller on the objects at and below its own: a person, a gate or a panel. Clip events arrive as messages
/// on its object. Deactivating the object resets it. So does disabling the component, which also leaves the pose to
/// others, such as a ragdoll, and takes no orders until it is enabled again.
/// A parameter or state that the controller lacks is logged as an error.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    bool realTime = false;  ///< Also runs while the game is paused.

    /// When it gives false the bones are left as they are, while time, events and hooks go on.
    std::function<bool()> isSeen;

    void SetFloat(AnimId parameter, float value);

    /// Moves towards `value`, settling in about `dampTime` seconds.
    void SetFloat(AnimId parameter, float value, float dampTime, float delta);
    void SetInt(AnimId parameter, int value);
    void SetBool(AnimId parameter, bool value);
    void SetTrigger(AnimId parameter);
    float GetFloat(AnimId parameter) const;
    bool GetBool(AnimId parameter) const;

    /// The state's name finds its layer. Going to the state that is playing restarts it.
    void Play(AnimId state, float normalizedTime = 0.0f);
    void CrossFade(AnimId state, float seconds);

    /// Of the layer's current state: 1 at the end of its clip, and growing past that, looping or not.
    float NormalizedTime(int layer) const;
    bool IsInState(AnimId state) const;

    /// Of a humanoid; good from the moment that the model is built.
    Object& BoneObject(Bone bone) const;

    // For OnAnimatorIK; they hold for that one pass.
    void SetLookAt(Vec3 point, LookAtWeights weights);
    void SetHandGoal(Hand hand, const Object& goal, float weight);

private:
    friend class Animation;

    void OnEnable() override;
    void OnDisable() override;

    void Update();
    void Reset();
    void Enter(AnimId state, float normalizedTime, float fade);
    void PoseBody();
    HumanoidRig& Rig() const;

    /// Null, and an error in the log, for a parameter that the controller lacks.
    const float* Find(AnimId parameter) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;     ///< In the order of the controller's parameters.
    std::vector<float> dampRates_;  ///< Likewise, of those that are damped.
    std::vector<int> triggers_;     ///< The parameters that the next pass clears.
    std::vector<LayerPlayer> layers_;
    std::unique_ptr<TrackTargets> targets_;
    mutable std::unique_ptr<HumanoidRig> rig_;
    bool everPosed_ = false;
};

}  // namespace Platform
