#pragma once

#include <memory>
#include <string_view>
#include <vector>

struct sf_private_tag;

namespace Platform {

/// An open sound file that is decoded piece by piece.
class SoundFile {
public:
    /// Throws Fatal when the data file is missing or holds no sound.
    explicit SoundFile(std::string_view relativePath);

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    int Frames() const { return frames_; }

    void Seek(int frame);

    /// The next `frames` frames, or as many as are left, with the channels interleaved.
    std::vector<float> Read(int frames);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    int channels_ = 0;
    int rate_ = 0;
    int frames_ = 0;
};

}  // namespace Platform
