#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A sound file among the data files. Loading reads only its length; the device decodes it when it needs it.
class AudioClip {
public:
    /// "sounds/horn.ogg". The same path gives the same clip. Throws Fatal when the file is missing.
    static std::shared_ptr<const AudioClip> Load(std::string_view relativePath);

    const std::string& Path() const { return path_; }

    /// Seconds.
    float Length() const { return length_; }

private:
    std::string path_;
    float length_ = 0.0f;
};

/// An empty one is silence wherever a clip is taken.
using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
