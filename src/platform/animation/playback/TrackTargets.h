#pragma once

#include <optional>

#include "platform/animation/Track.h"
#include "platform/scene/Ref.h"

namespace Platform {

/// The objects that one animator's tracks write to, with what was written last, which is where a cross-fade starts.
class TrackTargets {
public:
    /// A path that leads nowhere is logged as an error.
    TrackTargets(Object& root, const std::vector<TrackTarget>& targets);

    void BeginFade(const Track& track);

    /// Writes the track's value at `seconds`, the share `fade` of the way from where the fade began.
    void Write(const Track& track, float seconds, float fade);

private:
    struct Slot {
        Ref<Object> object;
        std::optional<Vec3> last;
        std::optional<Vec3> fadeFrom;
    };

    std::vector<Slot> slots_;
};

}  // namespace Platform
