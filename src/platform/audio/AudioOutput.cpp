/*
 * Matches the device's channels to the voices in AudioSystem once a frame. Update ranks the voices
 * by loudness, drops the channels of those that fell out, updates those that stay and begins the
 * new ones at the position their voice has reached. A voice that loses its channel keeps its place
 * in AudioSystem and can be picked up again later. Without a device `state_` is empty, and both
 * Update and Render do without it.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/audio/AudioChannel.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

namespace Platform {
namespace {

constexpr float kInaudible = 0.001f;
constexpr float kLowestPitch = 0.02f;
constexpr float kLongestUnstreamed = 4.5f;  // Seconds.

/// Seconds. A voice that has got no further than this before it is first heard is played whole, to keep its attack.
constexpr double kLateStart = 0.1;

struct Audible {
    const Voice* voice;
    AudioChannel::Mix mix;
};

float GroupGain(MixerGroup group) {
    const float level = Mixer::Level(group);
    // Decibels to a factor: 0 gives 1, -20 gives 0.1. At kSilence the result is exactly 0 rather
    // than 0.0001.
    return level <= Mixer::kSilence ? 0.0f : std::pow(10.0f, level / 20.0f);
}

AudioChannel::Mix MixOf(const Voice& voice, const Object& ears) {
    constexpr Vec3 kAhead{0.0f, 0.0f, 1.0f};
    const AudioSource& source = *voice.source;
    const Vec3 offset = source.Self().Position() - ears.Position();
    // Projecting the offset on the listener's own axes gives x to the right, y up and z ahead.
    const Vec3 local{Dot(offset, ears.Right()), Dot(offset, ears.Up()), Dot(offset, ears.Forward())};
    const float distance = std::sqrt(Dot(local, local));
    // A flat source, with a blend of 0, keeps its full volume at any distance.
    const float reach = std::lerp(1.0f, source.Attenuation(distance), source.spatialBlend);
    // What is flat, or right at the ears, leans towards the middle instead of jumping from side to side.
    const float nearness = std::max(distance, 1.0f);
    // With a blend of 1, a source 4 m away gives 4 / 4 = 1, so only its own direction counts. At
    // 0.5 m it gives 0.5 / 1, so half of the direction is straight ahead.
    const float sideways = source.spatialBlend * distance / nearness;
    return {.gain = std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale * reach * GroupGain(source.group),
            .pitch = source.pitch,
            .direction = local * (source.spatialBlend / nearness) + kAhead * (1.0f - sideways),
            .loops = voice.Loops()};
}

/// The voices worth a channel.
std::vector<Audible> MostAudible(const AudioSystem& system) {
    // The entries point into AudioSystem's own list, so they hold only until a voice is started,
    // stopped or dropped.
    std::vector<Audible> audible;
    for (const Voice& voice : system.Voices()) {
        // A paused or muted voice gives up its channel. Once it is heard again, it begins from its
        // current position.
        if (voice.paused || voice.source->mute || system.listeners.empty()) continue;
        const AudioChannel::Mix mix = MixOf(voice, system.listeners.back()->Self());
        if (mix.gain > kInaudible && mix.pitch > kLowestPitch) audible.push_back({&voice, mix});
    }
    // A one-shot is mostly tail, so it counts for less as it goes on.
    std::ranges::stable_sort(audible, std::greater{}, [](const Audible& a) {
        // This weight affects the ranking alone: a one-shot halfway through counts for half its
        // gain but is still played at all of it.
        return a.mix.gain * (a.voice->oneShot ? 1.0 - a.voice->position / a.voice->clip->Length() : 1.0);
    });
    if (std::ssize(audible) > AudioOutput::kChannels) audible.resize(AudioOutput::kChannels);
    return audible;
}

void CloseContext(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

/// The sound libraries print a page of complaints when there is no card, and one warning of ours says it better.
ALCdevice* OpenDefaultDevice() {
    // This copy of stderr is what puts it back once the device has been opened.
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    const bool muted = errors >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (muted) dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

}  // namespace

// The order of the members matters, since they are destroyed from the last to the first: channels
// before the buffers they play, then the context, and the device at the end.
struct AudioOutput::State {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, CloseContext};
    std::map<std::string, AudioBuffer> decoded;      ///< Short clips, by path.
    std::map<std::uint64_t, AudioChannel> channels;  ///< By voice.

    void Begin(const Voice& voice, const AudioChannel::Mix& mix) {
        const std::string& path = voice.clip->Path();
        const float start = voice.position < kLateStart ? 0.0f : static_cast<float>(voice.position);
        // Longer clips are streamed, each channel with a SoundFile of its own; shorter ones share
        // a buffer that is decoded once and kept.
        if (voice.clip->Length() > kLongestUnstreamed) {
            channels.try_emplace(voice.id, SoundFile(path), start, mix);
        } else {
            channels.try_emplace(voice.id, Decoded(path), start, mix);
        }
    }

    const AudioBuffer& Decoded(const std::string& path) {
        // The map's nodes never move, so the reference returned stays good as other clips are
        // added. An AudioBuffer can be neither copied nor moved, hence try_emplace, which builds
        // it in place.
        const auto [entry, isNew] = decoded.try_emplace(path);
        if (isNew) {
            SoundFile file(path);
            entry->second.Fill(file, file.Frames());
        }
        return entry->second;
    }
};

AudioOutput::AudioOutput(Device device) : state_(std::make_unique<State>()) {
    constexpr ALCint kLoopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_STEREO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_FLOAT_SOFT,
                                          ALC_FREQUENCY,
                                          kLoopbackRate,
                                          0};
    const bool loopback = device == Device::Loopback;
    state_->device.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenDefaultDevice());
    if (state_->device)
        state_->context.reset(alcCreateContext(state_->device.get(), loopback ? kLoopbackFormat : nullptr));
    if (!state_->context) {
        Log::Warning("There is no sound device; playing without sound.");
        state_.reset();
        return;
    }
    alcMakeContextCurrent(state_->context.get());
    alDistanceModel(AL_NONE);  // Each source has a roll-off of its own.
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
    if (!state_) return;
    const std::vector<Audible> audible = MostAudible(AudioSystem::Get());
    // Channels are freed before new ones begin, so there are never more than kChannels at once.
    std::erase_if(state_->channels, [&](const auto& channel) {
        // Ids are compared, not addresses, because a voice may move within AudioSystem's list
        // between frames.
        return std::ranges::none_of(audible, [&](const Audible& a) { return a.voice->id == channel.first; });
    });
    for (const auto& [voice, mix] : audible) {
        if (const auto channel = state_->channels.find(voice->id); channel != state_->channels.end()) {
            channel->second.Update(mix);
        } else {
            state_->Begin(*voice, mix);
        }
    }
}

std::vector<float> AudioOutput::Render(int frames) {
    // Starts as zeros, so without a device the caller gets silence of the same length.
    std::vector<float> samples(2 * frames);
    if (state_) alcRenderSamplesSOFT(state_->device.get(), samples.data(), frames);
    return samples;
}

}  // namespace Platform
