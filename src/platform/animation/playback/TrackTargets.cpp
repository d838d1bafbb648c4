/*
 * Looks up each target's object once and then writes track values to it. A track finds its entry
 * by its slot number, so slots_ keeps the order of the target list. BeginFade must come before a
 * new clip's first Write, which replaces the value that the fade starts from.
 */
#include "platform/animation/playback/TrackTargets.h"

#include "platform/base/Log.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

Object* Follow(Object& from, std::string_view path) {
    if (path.empty()) return &from;
    const std::size_t slash = path.find('/');
    Object* child = from.Find(path.substr(0, slash));
    // Without a slash, substr has already taken the whole rest, and the child found is the answer.
    return child && slash != path.npos ? Follow(*child, path.substr(slash + 1)) : child;
}

void Apply(const TrackTarget& target, Object& object, Vec3 value) {
    switch (target.channel) {
        case TrackChannel::Position: return object.SetLocalPosition(value);
        case TrackChannel::Rotation: return object.SetLocalRotation(Quat::Euler(value));
        case TrackChannel::Scale: return object.SetLocalScale(value);
        case TrackChannel::Active: return object.SetActive(value.x > 0.0f);
        case TrackChannel::Number: return target.setter(object, value.x);
    }
}

}  // namespace

TrackTargets::TrackTargets(Object& root, const std::vector<TrackTarget>& targets) {
    for (const TrackTarget& target : targets) {
        // A target that is not found still takes a slot, or the later numbers would shift.
        slots_.push_back({.object = Follow(root, target.path)});
        if (!slots_.back().object) Log::Error("\"{}\" has no \"{}\" to animate", root.name, target.path);
    }
}

void TrackTargets::BeginFade(const Track& track) {
    slots_[track.slot].fadeFrom = slots_[track.slot].last;
}

void TrackTargets::Write(const Track& track, float seconds, float fade) {
    Slot& slot = slots_[track.slot];
    const Vec3 value = track.At(seconds);
    // With nothing written before, fadeFrom is empty and the value applies at once. From 2 to 6 at
    // fade 0.25 gives 3.
    slot.last = slot.fadeFrom && fade < 1.0f ? Lerp(*slot.fadeFrom, value, fade) : value;
    if (slot.object) Apply(track.target, *slot.object, *slot.last);
}

}  // namespace Platform
