#pragma once

#include <memory>

#include "platform/animation/AnimId.h"
#include "platform/animation/Bone.h"
#include "platform/scene/Component.h"

namespace Platform {

struct AnimatorController;

enum class Hand { Left, Right };

struct LookAtWeights {
    float overall = 0.0f;
    float body = 0.0f;
    float head = 1.0f;
};

/// Plays a controller on the objects at and below its own: a person, a gate or a panel. Clip events arrive as messages
/// on its object. Deactivating the object resets it; disabling the component leaves the pose to others, such as a
/// ragdoll. A parameter or state that the controller lacks is logged as an error.
class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    bool realTime = false;  ///< Also runs while the game is paused.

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
};

}  // namespace Platform
