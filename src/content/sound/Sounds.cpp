/*
 * Turns a Sound into loaded audio clips, taking the file name and the number of variants from its
 * catalogue row.
 */
#include "content/sound/Sounds.h"

#include <algorithm>
#include <stdexcept>

#include "content/sound/SoundCatalogue.h"

namespace Corvid::Content {
namespace {

const SoundEntry& EntryOf(Sound sound) {
    // Compares only the sound field of each row, so the first row wins if a sound is listed twice.
    const auto* entry = std::ranges::find(kSoundCatalogue, sound, &SoundEntry::sound);
    if (entry == std::end(kSoundCatalogue)) throw std::logic_error("a sound is missing from the catalogue");
    return *entry;
}

}  // namespace

Platform::ClipPtr Clip(Sound sound) {
    return Platform::AudioClip::Load(EntryOf(sound).Path(0));
}

std::vector<Platform::ClipPtr> Clips(Sound sound) {
    const SoundEntry& entry = EntryOf(sound);
    std::vector<Platform::ClipPtr> clips;
    for (int i = 0; i < entry.variants; ++i) clips.push_back(Platform::AudioClip::Load(entry.Path(i)));
    return clips;
}

}  // namespace Corvid::Content
