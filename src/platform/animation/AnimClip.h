#pragma once

#include <functional>
#include <string_view>

#include "platform/animation/BodyPose.h"
#include "platform/animation/Track.h"

namespace Platform {

struct ClipEvent {
    float at = 0.0f;           ///< Normalised time.
    std::string_view message;  ///< A literal.
};

/// A piece of movement: a humanoid's poses, tracks on plain objects and widgets, or both. It lasts until its last key.
///
///     AnimClip().Scale("Star", {{0.0f, 0.0f}, {0.3f, 1.0f, Ease::Back}}).Drive("", SetAlpha, {{0.0f, 0.0f},
///     {0.2f, 1.0f}})
struct AnimClip {
    float length = 0.0f;  ///< Seconds.
    bool loop = false;
    std::vector<BodyPose> frames;  ///< Evenly spread, from the start to the very end.
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;

    /// Samples `poseAt`, which is given the normalised time.
    static AnimClip OfBody(float seconds, const std::function<BodyPose(float)>& poseAt);

    // Tracks on the local pose; rotations are Euler angles.
    AnimClip& Move(std::string path, std::vector<TrackKey> keys);
    AnimClip& Turn(std::string path, std::vector<TrackKey> keys);
    AnimClip& Scale(std::string path, std::vector<TrackKey> keys);

    /// Switches a child on at a key of 1 and off at a key of 0.
    AnimClip& Show(std::string path, std::vector<TrackKey> keys);
    AnimClip& Drive(std::string path, NumberSetter setter, std::vector<TrackKey> keys);

    AnimClip& Send(float normalizedTime, std::string_view message);
    AnimClip& Loop();

    /// The part of `normalizedTime` that lies within the clip.
    float Phase(float normalizedTime) const;
    BodyPose BodyAt(float normalizedTime, BoneMask mask = kWholeBody) const;

private:
    AnimClip& Add(TrackTarget target, std::vector<TrackKey> keys);
};

}  // namespace Platform
