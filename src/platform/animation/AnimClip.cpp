/*
 * Builds clips from sampled body poses and keyed tracks, and reads a body pose back at a given
 * moment. The track builders go through Add, which keeps the length up to date, and return the
 * clip so that calls can be chained. Playback time is normalised, so Phase first brings it into
 * the clip, and BodyAt then blends the two nearest frames.
 */
#include "platform/animation/AnimClip.h"

#include <stdexcept>

namespace Platform {

AnimClip AnimClip::OfBody(float seconds, const std::function<BodyPose(float)>& poseAt) {
    constexpr float kFramesPerSecond = 30.0f;
    constexpr int kFewestSpans = 24;
    // Short clips still get 24 spans: half a second would give 15, while two seconds give 60 spans
    // and so 61 frames.
    const int spans = std::max(kFewestSpans, CeilToInt(seconds * kFramesPerSecond));
    AnimClip clip;
    clip.length = seconds;
    for (int i = 0; i <= spans; ++i) clip.frames.push_back(poseAt(static_cast<float>(i) / static_cast<float>(spans)));
    return clip;
}

AnimClip& AnimClip::Move(std::string path, std::vector<TrackKey> keys) {
    return Add({std::move(path), TrackChannel::Position}, std::move(keys));
}

AnimClip& AnimClip::Turn(std::string path, std::vector<TrackKey> keys) {
    return Add({std::move(path), TrackChannel::Rotation}, std::move(keys));
}

AnimClip& AnimClip::Scale(std::string path, std::vector<TrackKey> keys) {
    return Add({std::move(path), TrackChannel::Scale}, std::move(keys));
}

AnimClip& AnimClip::Show(std::string path, std::vector<TrackKey> keys) {
    return Add({std::move(path), TrackChannel::Active}, std::move(keys));
}

AnimClip& AnimClip::Drive(std::string path, NumberSetter setter, std::vector<TrackKey> keys) {
    return Add({std::move(path), TrackChannel::Number, setter}, std::move(keys));
}

AnimClip& AnimClip::Send(float normalizedTime, std::string_view message) {
    events.push_back({normalizedTime, message});
    return *this;
}

AnimClip& AnimClip::Loop() {
    loop = true;
    return *this;
}

AnimClip& AnimClip::Add(TrackTarget target, std::vector<TrackKey> keys) {
    if (keys.empty()) throw std::invalid_argument("a track needs a key");
    // Takes the last key for the latest, so keys must come in order of time.
    length = std::max(length, keys.back().time);
    tracks.push_back({std::move(target), std::move(keys)});
    return *this;
}

float AnimClip::Phase(float normalizedTime) const {
    // At 1.25 a looping clip is at 0.25, while any other holds its end at 1.
    return loop ? Repeat(normalizedTime, 1.0f) : Clamp01(normalizedTime);
}

BodyPose AnimClip::BodyAt(float normalizedTime, BoneMask mask) const {
    // Needs at least one frame. With 61 frames, a phase of 0.51 gives 30.6: frame 30, taken 0.6 of
    // the way to frame 31.
    const float place = Phase(normalizedTime) * static_cast<float>(frames.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    BodyPose pose = frames[before];
    // At phase 1 the last frame has no successor and is used as it is.
    if (before + 1 < frames.size()) pose.BlendTo(frames[before + 1], place - static_cast<float>(before), mask);
    return pose;
}

}  // namespace Platform
