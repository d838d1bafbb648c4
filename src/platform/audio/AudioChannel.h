#pragma once

#include <array>

#include "platform/audio/SoundFile.h"
#include "platform/math/Vec3.h"

namespace Platform {

/// Samples that the device holds.
class AudioBuffer {
public:
    AudioBuffer();
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    /// Decodes the next `frames` frames into it. False when the file has none left.
    bool Fill(SoundFile& file, int frames);

    unsigned Name() const { return name_; }

private:
    unsigned name_ = 0;
};

/// One of the device's voices. It sounds for as long as it lives.
class AudioChannel {
public:
    struct Mix {
        float gain = 0.0f;
        float pitch = 1.0f;
        Vec3 direction;  ///< In the listener's space.
        bool loops = false;
    };

    /// Plays a whole decoded clip from `start` seconds on.
    AudioChannel(const AudioBuffer& whole, float start, const Mix& mix);

    /// Decodes `file` as it goes.
    AudioChannel(SoundFile file, float start, const Mix& mix);

    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    void Update(const Mix& mix);

private:
    struct Stream {
        SoundFile file;
        std::array<AudioBuffer, 8> ring;
        std::size_t next = 0;
    };

    void Feed(bool loops);

    unsigned source_ = 0;
    std::unique_ptr<Stream> stream_;
};

}  // namespace Platform
