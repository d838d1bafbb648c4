/*
 * Plays one voice on an OpenAL source, either from a buffer decoded beforehand or by streaming a
 * file. A stream moves on only inside Update, which calls Feed to take back the played pieces,
 * decode new ones and queue them, so Update has to be called regularly while it sounds.
 */
#include "platform/audio/AudioChannel.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace Platform {
namespace {

constexpr int kPiecesPerSecond = 4;

/// A stream fills its ring over several frames, so that starting one costs no frame much.
constexpr int kPiecesPerUpdate = 2;

ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    // Positions count from the listener, which fits a Mix whose direction is already in the
    // listener's space.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

int Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

AudioBuffer::AudioBuffer() {
    alGenBuffers(1, &name_);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &name_);
}

bool AudioBuffer::Fill(SoundFile& file, int frames) {
    const std::vector<float> samples = file.Read(frames);
    if (samples.empty()) return false;
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(name_, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), file.Rate());
    return true;
}

AudioChannel::AudioChannel(const AudioBuffer& whole, float start, const Mix& mix) : source_(NewSource()) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(whole.Name()));
    alSourcef(source_, AL_SEC_OFFSET, start);
    Update(mix);
    alSourcePlay(source_);
}

AudioChannel::AudioChannel(SoundFile file, float start, const Mix& mix)
    : source_(NewSource()), stream_(new Stream{std::move(file)}) {
    // Seconds become frames: 2.5 s at 44100 Hz is frame 110250.
    stream_->file.Seek(static_cast<int>(start * static_cast<float>(stream_->file.Rate())));
    Update(mix);
}

AudioChannel::~AudioChannel() {
    // This body runs before the members are destroyed, so the source lets go of the ring's buffers
    // first; OpenAL refuses to delete a buffer in use.
    alDeleteSources(1, &source_);
}

void AudioChannel::Update(const Mix& mix) {
    alSourcef(source_, AL_GAIN, mix.gain);
    alSourcef(source_, AL_PITCH, mix.pitch);
    // Our space is left-handed and looks along +z; the device's is right-handed and looks along -z.
    alSource3f(source_, AL_POSITION, mix.direction.x, mix.direction.y, -mix.direction.z);
    // On a stream this flag would repeat the queued pieces instead of the file, so Feed loops by
    // seeking.
    alSourcei(source_, AL_LOOPING, mix.loops && !stream_);
    if (stream_) Feed(mix.loops);
}

void AudioChannel::Feed(bool loops) {
    auto& [file, ring, next] = *stream_;
    // Asked first: a source that has run dry would play again whatever was still in its queue.
    const bool playing = Query(source_, AL_SOURCE_STATE) == AL_PLAYING;
    for (int done = Query(source_, AL_BUFFERS_PROCESSED); done > 0; --done) {
        ALuint name = 0;
        alSourceUnqueueBuffers(source_, 1, &name);
    }
    // Pieces are a quarter of a second, so the full ring of 8 holds two seconds and takes four
    // updates to fill.
    for (int i = 0; i < kPiecesPerUpdate && Query(source_, AL_BUFFERS_QUEUED) < std::ssize(ring); ++i) {
        if (ring[next].Fill(file, file.Rate() / kPiecesPerSecond)) {
            const ALuint name = ring[next].Name();
            alSourceQueueBuffers(source_, 1, &name);
            next = (next + 1) % ring.size();
        } else if (loops) {
            // The rewind uses up one of this update's two turns.
            file.Seek(0);
        }
    }
    // Covers the first start and a queue that ran dry. At the end of a file that does not loop,
    // the queue is empty and the source stays stopped.
    if (!playing && Query(source_, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

}  // namespace Platform
