/*
 * Steps one layer through its states and mixes what they show into a body pose and track values.
 * Advance looks for a transition, weighs the motion's clips, moves the time and collects passed
 * events; WriteTracks and LayOver then read the time and weights it left. An Advance must
 * therefore come before either of them. Both share one fade clock, but the pose fades from shown_
 * as it was on entry, while TrackTargets keeps the tracks' starting values.
 */
#include "platform/animation/playback/LayerPlayer.h"

#include <utility>

#include "platform/animation/playback/TrackTargets.h"

namespace Platform {
namespace {

/// Whether an event lies in [from, to).
bool Passes(const AnimClip& clip, float event, float from, float to) {
    // For a looping clip this is the event's first repeat at or after `from`: with event 0.25 and
    // from 1.9, ceil(1.65) = 2 gives 2.25, which lies in [1.9, 2.3).
    const float next = clip.loop ? event + std::ceil(from - event) : event;
    return from <= next && next < to;
}

}  // namespace

bool LayerPlayer::Enter(AnimId state, float normalizedTime, float fade) {
    const int index = layer_->Find(state);
    if (index < 0) return false;
    state_ = &layer_->states[index];
    time_ = normalizedTime;
    fadeLength_ = std::max(fade, state_->minFade);
    fadeTime_ = 0.0f;
    fadeFrom_ = shown_;
    fresh_ = tracksFresh_ = true;
    tracksDone_ = false;
    return true;
}

void LayerPlayer::Advance(float delta, std::span<const float> values, std::vector<std::string_view>& messages) {
    // Before time moves, so that the game has read every time at which a state can be left.
    TakeTransition(values);

    const Motion& motion = state_->motion;
    // A choice keeps the weights drawn on entry, whereas a blend follows the values on each pass.
    if (!motion.options.empty() && (fresh_ || !motion.isChoice)) weights_ = motion.Weigh(values);
    fadeTime_ += delta;
    // The first pass shows the entry time itself. An event placed exactly there is not lost,
    // because the next pass starts from that time and includes it.
    if (std::exchange(fresh_, false)) return;

    const float before = time_;
    time_ += delta * Rate();
    if (motion.options.empty()) return;
    const AnimClip& clip = MainClip();
    for (const ClipEvent& event : clip.events) {
        if (Passes(clip, event.at, before, time_)) messages.push_back(event.message);
    }
}

void LayerPlayer::TakeTransition(std::span<const float> values) {
    const auto holds = [&](const Condition& condition) { return condition.HoldsFor(values); };
    // The first transition in the list that holds wins, so its order is a priority.
    for (const int place : layer_->leaving[state_ - layer_->states.data()]) {
        const Transition& transition = layer_->transitions[place];
        if (time_ < transition.exitTime || !std::ranges::all_of(transition.when, holds)) continue;
        Enter(transition.to, transition.keepsPhase ? Repeat(time_, 1.0f) : 0.0f, transition.fade);
        return;
    }
}

float LayerPlayer::Rate() const {
    const auto& options = state_->motion.options;
    float rate = options.empty() ? 1.0f : 0.0f;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (weights_[i] == 0.0f) continue;
        const float length = options[i].clip.length;
        // Clips of 1 and 2 seconds at speed 1, weighted half each, give 0.5 + 0.25 = 0.75 rounds
        // per second.
        rate += weights_[i] * options[i].speed / (length > 0.0f ? length : 1.0f);
    }
    return rate;
}

float LayerPlayer::FadeShare() const {
    // The comparison also catches a fade of length zero, which would otherwise divide by zero.
    return fadeTime_ >= fadeLength_ ? 1.0f : SmoothStep(0.0f, 1.0f, fadeTime_ / fadeLength_);
}

const AnimClip& LayerPlayer::MainClip() const {
    const auto& options = state_->motion.options;
    return options[std::max_element(weights_.begin(), weights_.begin() + options.size()) - weights_.begin()].clip;
}

void LayerPlayer::WriteTracks(TrackTargets& targets) {
    if (tracksDone_ || state_->motion.options.empty()) return;
    const AnimClip& clip = MainClip();
    const bool begins = std::exchange(tracksFresh_, false);
    const float fade = FadeShare();
    const float seconds = clip.Phase(time_) * clip.length;
    // A finished clip that does not loop has nothing new to write, so its tracks rest until Enter
    // clears the flag.
    tracksDone_ = !clip.loop && fade == 1.0f && seconds >= clip.length;
    for (const Track& track : clip.tracks) {
        if (begins) targets.BeginFade(track);
        targets.Write(track, seconds, fade);
    }
}

bool LayerPlayer::HasBody() const {
    return !state_->motion.options.empty() && !state_->motion.options.front().clip.frames.empty();
}

bool LayerPlayer::CoversBody() const {
    return layer_->mask == kWholeBody && HasBody() && (FadeShare() == 1.0f || fadeFrom_.weight == 1.0f);
}

BodyPose LayerPlayer::Sample() const {
    const auto& options = state_->motion.options;
    std::size_t i = 0;
    while (weights_[i] == 0.0f) ++i;
    BodyPose pose = options[i].clip.BodyAt(time_, layer_->mask);
    // Dividing by the running sum keeps the shares right: weights 0.5, 0.25 and 0.25 blend by 1/3
    // and then by 1/4, which leaves the first clip with 2/3 * 3/4 = 0.5.
    for (float sum = weights_[i++]; i < options.size(); ++i) {
        if (weights_[i] == 0.0f) continue;
        sum += weights_[i];
        pose.BlendTo(options[i].clip.BodyAt(time_, layer_->mask), weights_[i] / sum, layer_->mask);
    }
    return pose;
}

void LayerPlayer::LayOver(BodyPose& pose) {
    const float fade = FadeShare();
    const float fading = fadeFrom_.weight * (1.0f - fade);
    // A state without body frames keeps the pose shown before it and only lets its weight run out.
    shown_.weight = fading;
    if (HasBody()) {
        // From weight 0.5 at fade 0.5, fading is 0.25 and the total 0.75, so the old pose gets a
        // third of the mix.
        shown_.weight = fadeFrom_.weight == 1.0f ? 1.0f : fading + fade;
        shown_.pose = Sample();
        if (fading > 0.0f) shown_.pose.BlendTo(fadeFrom_.pose, fading / shown_.weight, layer_->mask);
    }
    if (shown_.weight == 1.0f && layer_->mask == kWholeBody) {
        pose = shown_.pose;
    } else if (shown_.weight > 0.0f) {
        pose.BlendTo(shown_.pose, shown_.weight, layer_->mask);
    }
}

}  // namespace Platform
