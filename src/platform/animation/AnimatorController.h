#pragma once

#include <memory>

#include "platform/animation/Motion.h"

namespace Platform {

struct AnimState {
    AnimId name;
    Motion motion;
    float minFade = 0.0f;  ///< Seconds over which it is eased into even when asked for at once.
};

/// Holds while a parameter has a value: `{"up", true}`, `{"weaponType", 2}`. A trigger is true for one pass.
struct Condition {
    Condition(const char* flag) : Condition(AnimId(flag), true) {}
    Condition(AnimId id, int wanted) : parameter{id}, low(static_cast<float>(wanted)), high(low) {}

    static Condition Above(AnimId id, float threshold) {
        Condition condition(id, 0);
        condition.low = threshold;
        condition.high = kInfinity;
        return condition;
    }

    bool HoldsFor(std::span<const float> values) const {
        return low <= parameter.In(values) && parameter.In(values) <= high;
    }

    ParameterUse parameter;
    float low;
    float high;
};

struct Transition {
    AnimId from;  ///< When left out, any state but `to`.
    AnimId to;
    std::vector<Condition> when;
    float exitTime = 0.0f;    ///< The normalised time that the state must have reached.
    float fade = 0.15f;       ///< Seconds.
    bool keepsPhase = false;  ///< Between cycles that are in step, such as two gaits.
};

struct AnimLayer {
    std::vector<AnimState> states;        ///< It starts in the first.
    std::vector<Transition> transitions;  ///< The first that holds is taken, and at most one in a frame.
    BoneMask mask = kWholeBody;
    /// For each state, the places among `transitions` of those that may leave it, in order. Filled by MakeController.
    std::vector<std::vector<int>> leaving;

    /// The place of a state among `states`, or -1.
    int Find(AnimId state) const;
};

/// The layers that an Animator plays, each laid over those before it. Made by MakeController and shared.
struct AnimatorController {
    std::vector<AnimLayer> layers;
    std::vector<AnimId> parameters;
    std::vector<TrackTarget> targets;
    bool movesBody = false;

    /// The place of a parameter among `parameters`, or -1.
    int FindParameter(AnimId parameter) const;
    bool HasState(AnimId state) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// Its parameters are those that the layers mention. Throws when a transition names a state that its layer lacks.
///
///     MakeController({{.states = {{"Idle"}, {"Up", rise}, {"Down", fall}}}})
ControllerPtr MakeController(std::vector<AnimLayer> layers);

/// A layer that glides between two clips, often of one key each, as a bool changes: a gate, a sliding panel.
AnimLayer ToggleLayer(AnimId flag, AnimClip off, AnimClip on, float seconds);

}  // namespace Platform
