#pragma once

#include "platform/animation/AnimatorController.h"

namespace Platform {

class TrackTargets;

/// Plays one layer for one animator. A cross-fade starts from what the layer showed last, so one can interrupt another.
class LayerPlayer {
public:
    explicit LayerPlayer(const AnimLayer& layer) : layer_(&layer), state_(&layer.states.front()) {}

    const AnimState& State() const { return *state_; }
    float NormalizedTime() const { return time_; }

    /// False when the layer has no such state.
    bool Enter(AnimId state, float normalizedTime, float fade);

    /// Takes a transition if one holds and moves time on. The events that it passes are appended to `messages`.
    void Advance(float delta, std::span<const float> values, std::vector<std::string_view>& messages);

    void WriteTracks(TrackTargets& targets);

    /// Whether nothing of the layers below shows.
    bool CoversBody() const;
    void LayOver(BodyPose& pose);

    /// In place of LayOver, for a frame in which it is not shown.
    void SkipPose() { shown_.weight = 0.0f; }

private:
    struct Output {
        BodyPose pose;
        float weight = 0.0f;
    };

    void TakeTransition(std::span<const float> values);
    float Rate() const;
    float FadeShare() const;
    bool HasBody() const;
    const AnimClip& MainClip() const;
    BodyPose Sample() const;

    const AnimLayer* layer_;
    const AnimState* state_;
    float time_ = 0.0f;
    float fadeLength_ = 0.0f;  ///< Seconds.
    float fadeTime_ = 0.0f;
    bool fresh_ = true;  ///< The state has not been through a pass yet.
    bool tracksFresh_ = true;
    bool tracksDone_ = false;
    Motion::Weights weights_{};
    Output shown_;
    Output fadeFrom_;
};

}  // namespace Platform
