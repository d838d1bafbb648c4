/*
 * Plays a song through FluidSynth into a stereo recording. Perform has the song arranged, turns
 * its notes into key events timed in samples, and has a Band render the sound between one event
 * and the next. The events must be sorted, since rendering only moves forward. Two seconds are
 * added for the last notes to ring out, and a looping song is then wrapped to the length of its
 * bars.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "content/sound/music/Song.h"

namespace Corvid::Content::Synth {
namespace {

constexpr float kRingOut = 2.0f;  // Seconds.
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91;

// The order of the fields is the sort order. At the same sample velocity 0 comes first, so a key
// is let go before it is struck again and the new note isn't cut off.
struct KeyEvent {
    int sample;
    int velocity;  ///< 0 lets go.
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

float SecondsAt(const Song& song, int step) {
    // A sixteenth lasts 15 / tempo seconds. At 125 with a swing of 0.1, step 2 falls at 0.24 and
    // step 3 at 3.1 * 0.12 = 0.372.
    return (step + (step % 2) * song.swing) * 15.0f / song.tempo;
}

std::vector<KeyEvent> Events(const Song& song, const Score& score) {
    constexpr float kBreath = 0.015f;  // Seconds between one note and the next.
    // Seeded with constants, so the touch doesn't depend on the caller's take.
    Take hands(1, 0);
    std::vector<KeyEvent> events;
    for (const Note& note : score.notes) {
        const float accent = note.step % 4 == 0 ? 5.0f : 0.0f;
        // MIDI allows no more than 127, which a kick of 122 on the beat reaches by the accent
        // alone.
        const int velocity = std::min(127, note.velocity + static_cast<int>(accent + hands.Range(-7, 3)));
        events.push_back({SamplesIn(SecondsAt(song, note.step)), velocity, note.channel, note.key});
        events.push_back({SamplesIn(SecondsAt(song, note.step + note.length) - kBreath), 0, note.channel, note.key});
    }
    std::ranges::sort(events);
    return events;
}

class Band {
public:
    Band(const Score& score, Kit kit) {
        // The library fills tables that all its synthesisers share as the first one is made.
        static std::mutex setUp;
        const std::lock_guard lock(setUp);
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        synth_.reset(new_fluid_synth(settings_.get()));
        // The sound font has to be loaded before Seat picks programs from it.
        if (fluid_synth_sfload(synth_.get(), CORVID_SOUND_FONT, 0) == FLUID_FAILED)
            throw std::runtime_error("cannot load " CORVID_SOUND_FONT);
        for (int channel = 0; channel < std::ssize(score.players); ++channel) {
            const Score::Player& player = score.players[channel];
            Seat(channel, static_cast<int>(player.instrument), player.leads ? 108 : 96, player.pan,
                 player.leads ? 60 : 25);
        }
        Seat(Score::kDrumChannel, static_cast<int>(kit), 124, 0, 20);
    }

    Recording Play(const std::vector<KeyEvent>& events, float seconds) {
        Recording recording{Signal(seconds), Signal(seconds)};
        int done = 0;
        const auto playUntil = [&](int sample) {
            // Both channels are written from `done` on, so the stretches join without gaps.
            fluid_synth_write_float(synth_.get(), sample - done, recording.channels[0].samples.data(), done, 1,
                                    recording.channels[1].samples.data(), done, 1);
            done = sample;
        };
        for (const KeyEvent& event : events) {
            playUntil(event.sample);
            // FluidSynth takes a velocity of 0 as a note-off.
            fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity);
        }
        playUntil(SamplesIn(seconds));
        return recording;
    }

private:
    void Seat(int channel, int program, int volume, int pan, int reverb) {
        fluid_synth_program_change(synth_.get(), channel, program);
        fluid_synth_cc(synth_.get(), channel, kVolumeControl, volume);
        // 64 is the centre, so pans from -63 to 63 become 1 to 127.
        fluid_synth_cc(synth_.get(), channel, kPanControl, 64 + pan);
        fluid_synth_cc(synth_.get(), channel, kReverbControl, reverb);
    }

    // Declared before `synth_`, so it is destroyed after the synthesiser that uses it.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

Recording Perform(const Song& song) {
    const Score score = Arrange(song);
    const float seconds = SecondsAt(song, score.steps);
    Recording recording = Band(score, song.kit).Play(Events(song, score), seconds + kRingOut);
    const int fade = SamplesIn(kRingOut);
    for (Signal& channel : recording.channels) {
        // Runs backwards from the last sample, which becomes 0, to nearly full level two seconds
        // earlier.
        for (int i = 0; i < fade; ++i) channel.samples[channel.Size() - 1 - i] *= static_cast<float>(i) / fade;
        if (song.ending == Song::Ending::Loop) channel.Wrap(seconds);
    }
    return recording;
}

}  // namespace Corvid::Content::Synth
