/*
 * Collects vertices and indices into batches, each with one texture and one clip. Use() must come
 * before the first triangle, which is counted in the last batch.
 */
#include "platform/ui/drawing/Sketch.h"

namespace Platform {

Sketch::Sketch(ScreenList& list, GlyphAtlas& atlas) : list_(list), atlas_(atlas) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

void Sketch::Use(const TexturePtr& texture) {
    if (!list_.batches.empty()) {
        const ScreenList::Batch& last = list_.batches.back();
        if (last.texture == texture && last.clip.min == ink.clip.min && last.clip.max == ink.clip.max) return;
    }
    list_.batches.push_back({texture, ink.clip, static_cast<std::uint32_t>(list_.indices.size())});
}

Color Sketch::Inked(Color color) const {
    // Positive light goes towards white and negative towards black, by its magnitude. Alpha is set
    // afterwards from the original colour, so light does not alter it.
    return Lerp(color, ink.light > 0.0f ? kWhite : kBlack, std::abs(ink.light)).WithAlpha(color.a * ink.alpha);
}

}  // namespace Platform
