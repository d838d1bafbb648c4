/*
 * Decodes a sound file through libsndfile to interleaved floats, reading on from wherever the last
 * Read or Seek left it.
 */
#include "platform/audio/SoundFile.h"

#include <sndfile.h>

#include "platform/base/DataFiles.h"
#include "platform/base/Fatal.h"

namespace Platform {

SoundFile::SoundFile(std::string_view relativePath) : file_(nullptr, sf_close) {
    const auto path = DataFiles::Find(relativePath);
    // libsndfile wants the format field zeroed before it opens a file for reading.
    SF_INFO info{};
    file_.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file_ || info.frames <= 0) throw Fatal("A sound file cannot be read: " + path.string());
    channels_ = info.channels;
    rate_ = info.samplerate;
    frames_ = static_cast<int>(info.frames);
}

void SoundFile::Seek(int frame) {
    sf_seek(file_.get(), frame, SEEK_SET);
}

std::vector<float> SoundFile::Read(int frames) {
    std::vector<float> samples(frames * channels_);
    // Cut to what was really decoded, so a short result means the end is near and an empty one
    // that it is reached.
    samples.resize(sf_readf_float(file_.get(), samples.data(), frames) * channels_);
    return samples;
}

}  // namespace Platform
