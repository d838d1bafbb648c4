#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Renderer.h"

namespace Platform {

/// The live renderers with their bounds in one flat array, so that culling a whole city touches no object.
class RendererIndex {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void MarkStale(const Renderer& renderer) { entries_[renderer.slot_].stale = true; }

    /// Brings the bounds up to date. Call it before collecting.
    void Refresh();

    /// Submits what the list's view sees. Detail levels take over at `detail` times their distance. For one view a
    /// frame, give the seconds since the last: then what crosses the end of its range fades in or out.
    void Collect(DrawList& list, float detail, std::optional<float> fadeSeconds);

    /// Submits everything, seen or not.
    void SubmitAll(DrawList& list) const;

    /// The renderers that cast one kind of shadow into the list's view.
    void FindCasters(const DrawList& list, Shadow kind, Refs<Renderer>& casters) const;

    /// Submits one of them, in the detail that it has `distance` metres from the camera.
    static void SubmitCaster(const Renderer& caster, DrawList& list, float distance);

    /// Rises whenever scenery that casts shadows comes, goes or moves.
    std::uint32_t SceneryRevision() const { return sceneryRevision_; }

private:
    struct Entry {
        Renderer* renderer = nullptr;
        Vec3 centre;
        Vec3 halfSize;
        float opacity = 0.0f;
        std::uint32_t fadedIn = 0;  ///< The last fading pass that had it in view.
        std::uint8_t layer = 0;
        Shadow shadow = Shadow::None;
        bool empty = true;
        bool stale = true;
        bool moved = false;  ///< Since it came.
    };

    void Update(Entry& entry);
    float Fade(Entry& entry, float share, float seconds) const;

    std::vector<Entry> entries_;
    std::size_t round_ = 0;
    std::uint32_t fadingPass_ = 1;
    std::uint32_t sceneryRevision_ = 0;
};

}  // namespace Platform
