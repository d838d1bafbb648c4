#pragma once

#include <string>
#include <vector>

#include "platform/math/Vec3.h"

namespace Platform {

class Object;

/// How a value travels to a key from the one before.
enum class Ease {
    Smooth,
    Linear,
    In,    ///< Starts slowly and arrives at speed.
    Out,   ///< Starts at speed and settles.
    Back,  ///< Overshoots a little and comes back.
    Step,  ///< Jumps on arrival.
};

/// The share of the way that is covered after the share `t` of the time.
float Eased(Ease ease, float t);

struct TrackKey {
    TrackKey(float seconds, Vec3 vector, Ease arrival = Ease::Smooth) : time(seconds), value(vector), ease(arrival) {}
    TrackKey(float seconds, float number, Ease arrival = Ease::Smooth) : TrackKey(seconds, kOne * number, arrival) {}

    float time;
    Vec3 value;  ///< A single number fills all three axes.
    Ease ease;
};

enum class TrackChannel { Position, Rotation, Scale, Active, Number };

using NumberSetter = void (*)(Object& object, float value);

/// One property of one object.
struct TrackTarget {
    std::string path;  ///< Children's names from the animator's object down, joined by '/'; empty for that object.
    TrackChannel channel = TrackChannel::Position;
    NumberSetter setter = nullptr;

    bool operator==(const TrackTarget&) const = default;
};

struct Track {
    TrackTarget target;
    std::vector<TrackKey> keys;  ///< In rising order of time. The end values hold outside them.
    int slot = 0;                ///< The place of `target` among the controller's targets.

    Vec3 At(float seconds) const;
};

}  // namespace Platform
