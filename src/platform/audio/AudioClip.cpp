/*
 * Keeps one shared clip per path for the whole run, so a file is opened here for its length just
 * once.
 */
#include "platform/audio/AudioClip.h"

#include <map>

#include "platform/audio/SoundFile.h"

namespace Platform {

ClipPtr AudioClip::Load(std::string_view relativePath) {
    static std::map<std::string, ClipPtr, std::less<>> loaded;
    if (const auto found = loaded.find(relativePath); found != loaded.end()) return found->second;

    const SoundFile file(relativePath);
    auto clip = std::make_shared<AudioClip>();
    clip->path_ = relativePath;
    clip->length_ = static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
    // An unreadable file has thrown before this, so no broken clip is remembered.
    return loaded[clip->path_] = clip;
}

}  // namespace Platform
