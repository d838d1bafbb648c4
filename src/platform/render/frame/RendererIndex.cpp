#include "platform/render/frame/RendererIndex.h"

#include "platform/render/frame/DrawList.h"

namespace Platform {
namespace {

/// Nothing tells the index when a renderer is given another mesh, so each entry is looked at once in so many frames.
constexpr std::size_t kFramesPerRound = 32;

/// Metres by which a drawn pose may trail the pose that the bounds were taken from.
constexpr float kDrawnLag = 1.0f;

/// Fading goes by time, so that nothing stays half there while the camera stands. However fast the camera is, it is
/// over within this share of the range to either side of its end.
constexpr float kFadeShare = 0.12f;
constexpr float kFadeSeconds = 0.7f;

}  // namespace

void RendererIndex::Add(Renderer& renderer) {
    renderer.slot_ = static_cast<int>(entries_.size());
    entries_.push_back({&renderer});
}

void RendererIndex::Remove(Renderer& renderer) {
    Entry& entry = entries_[renderer.slot_];
    if (entry.shadow == Shadow::Scenery) ++sceneryRevision_;
    entry = entries_.back();
    entry.renderer->slot_ = renderer.slot_;
    entries_.pop_back();
    renderer.slot_ = -1;
}

void RendererIndex::Refresh() {
    round_ = (round_ + 1) % kFramesPerRound;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].stale || i % kFramesPerRound == round_) Update(entries_[i]);
    }
}

void RendererIndex::Update(Entry& entry) {
    const Renderer& renderer = *entry.renderer;
    const Bounds bounds = renderer.WorldBounds();
    const Entry before = entry;
    entry.empty = bounds.IsEmpty();
    entry.centre = entry.empty ? kZero : bounds.Centre();
    entry.halfSize = entry.empty ? kZero : bounds.HalfSize();
    entry.layer = static_cast<std::uint8_t>(renderer.Self().Layer());
    entry.stale = !renderer.HasSteadyBounds();
    // Scenery that has once moved, such as a tree that fell, leaves the kept map for good.
    entry.moved = entry.moved || (!before.empty && entry.centre != before.centre);
    entry.shadow = renderer.Casts() == Shadow::Scenery && entry.moved ? Shadow::Moving : renderer.Casts();

    const bool isScenery = entry.shadow == Shadow::Scenery || before.shadow == Shadow::Scenery;
    if (isScenery && (entry.shadow != before.shadow || entry.centre != before.centre)) ++sceneryRevision_;
}

void RendererIndex::Collect(DrawList& list, float detail, std::optional<float> fadeSeconds) {
    if (fadeSeconds) ++fadingPass_;
    const View& view = list.Seen();
    std::array<float, kLayerCount> ranges;
    for (int layer = 0; layer < kLayerCount; ++layer) ranges[layer] = view.Range(layer);
    const float detailScale = 1.0f / (detail * view.Zoom());

    for (Entry& entry : entries_) {
        const Vec3 offset = entry.centre - view.Eye().position;
        const float distanceSquared = Max(Max(offset, -offset) - entry.halfSize, kZero).LengthSquared();
        if (distanceSquared >= Square(ranges[entry.layer] * (1.0f + kFadeShare)) || entry.empty) continue;
        if (!view.Overlaps(entry.centre, entry.halfSize + kOne * kDrawnLag)) continue;

        const float distance = std::sqrt(distanceSquared);
        const float range = std::min(ranges[entry.layer], std::max(entry.renderer->drawDistance, 1e-3f) * view.Zoom());
        const float opacity =
            fadeSeconds ? Fade(entry, distance / range, *fadeSeconds) : (distance < range ? 1.0f : 0.0f);
        if (opacity <= 0.0f) continue;
        entry.renderer->Submit(list, {.bounds = Bounds::Around(entry.centre, entry.halfSize),
                                      .distance = distance,
                                      .detailDistance = distance * detailScale,
                                      .opacity = opacity,
                                      .back = entry.layer == Camera::kBackLayer});
    }
}

float RendererIndex::Fade(Entry& entry, float share, float seconds) const {
    const float goal = share < 1.0f ? 1.0f : 0.0f;
    const bool wasInView = std::exchange(entry.fadedIn, fadingPass_) == fadingPass_ - 1;
    const float faded = wasInView ? MoveTowards(entry.opacity, goal, seconds / kFadeSeconds) : goal;
    return entry.opacity =
               Clamp(faded, InverseLerp(1.0f, 1.0f - kFadeShare, share), InverseLerp(1.0f + kFadeShare, 1.0f, share));
}

void RendererIndex::SubmitAll(DrawList& list) const {
    for (const Entry& entry : entries_) entry.renderer->Submit(list, {});
}

void RendererIndex::FindCasters(const DrawList& list, Shadow kind, Refs<Renderer>& casters) const {
    casters.clear();
    for (const Entry& entry : entries_) {
        if (entry.shadow != kind || entry.empty) continue;
        if (list.Seen().Overlaps(entry.centre, entry.halfSize)) casters.emplace_back(entry.renderer);
    }
}

void RendererIndex::SubmitCaster(const Renderer& caster, DrawList& list, float distance) {
    caster.Submit(list, {.detailDistance = distance});
}

}  // namespace Platform
