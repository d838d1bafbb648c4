#pragma once

#include <cstdint>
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

    /// Submits what the list's view sees. Detail levels take over at `detail` times their distance.
    void Collect(DrawList& list, float detail) const;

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
        std::uint8_t layer = 0;
        Shadow shadow = Shadow::None;
        bool empty = true;
        bool stale = true;
    };

    void Update(Entry& entry);

    std::vector<Entry> entries_;
    std::size_t round_ = 0;
    std::uint32_t sceneryRevision_ = 0;
};

}  // namespace Platform
