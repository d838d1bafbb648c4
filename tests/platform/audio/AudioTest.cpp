/*
 * Tests sound in two ways: play state as the AudioSource reports it, and loudness as measured from
 * rendered samples. The first fixture only moves the clock and asks IsPlaying. The second adds a
 * listener and a loopback output, renders in steps of a tenth of a second and compares the left
 * and right levels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

constexpr auto kHum = "sounds/engine-small-0.ogg";  // Two steady seconds.
constexpr auto kLongClip = "sounds/club-0.ogg";

class Audio : public EngineTest {
protected:
    static AudioSource& Source(const char* path, Vec3 position = {}) {
        auto& source = Object::Create("source", {position}).Add<AudioSource>();
        source.clip = AudioClip::Load(path);
        return source;
    }
};

TEST_F(Audio, PlayStateFollowsTheRealClockAndThePitch) {
    Time::SetScale(0.0f);
    AudioSource& source = Source(kHum);
    // At double pitch the two-second clip lasts one second. It plays for 0.5 s, the pause does not
    // count, 0.4 s more make 0.9 and it still plays, and the last 0.2 s take it past the end. The
    // time scale of 0 has no influence.
    source.pitch = 2.0f;
    source.Play();
    Seconds(0.5f);
    source.Pause();
    Seconds(2.0f);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    Seconds(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ALoopPlaysUntilItsClipChangesOrItIsDisabled) {
    AudioSource& source = Source(kHum);
    source.loop = true;
    source.Play();
    Seconds(5.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.clip = AudioClip::Load(kLongClip);
    // The change of clip counts at once, with no frame in between.
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
}

class Hearing : public Audio {
protected:
    struct Heard {
        float left = 0.0f, right = 0.0f;
    };

    Hearing() { ears.Add<AudioListener>(); }

    static AudioSource& Placed(Vec3 position) {
        AudioSource& source = Source(kHum, position);
        source.spatialBlend = 1.0f;
        source.loop = true;
        source.Play();
        return source;
    }

    /// The levels of the last tenth of a second.
    Heard Listen(float seconds = 0.2f) {
        constexpr int kFrames = AudioOutput::kLoopbackRate / 10;
        std::vector<float> samples;
        for (long i = std::lround(seconds * 10); i > 0; --i) {
            engine.Frame(0.1f, [&] { output.Update(); });
            samples = output.Render(kFrames);
        }
        Heard energy;
        // Samples are interleaved, left at even and right at odd indices. The result is the root
        // mean square of each side.
        for (int i = 0; i < 2 * kFrames; ++i) (i % 2 ? energy.right : energy.left) += samples[i] * samples[i];
        return {std::sqrt(energy.left / kFrames), std::sqrt(energy.right / kFrames)};
    }

    static constexpr float kQuiet = 1e-4f;

    Object& ears = Object::Create("ears");
    AudioOutput output{AudioOutput::Device::Loopback};
};

TEST_F(Hearing, ASourceIsHeardOnItsSideAndFadesWithDistance) {
    AudioSource& source = Placed({-5, 0, 0});
    const Heard near = Listen();
    EXPECT_GT(near.left, 2 * near.right);

    // Facing backwards puts the source at negative x on the right ear's side.
    ears.SetRotation(Quat::Look({0, 0, -1}));
    const Heard turned = Listen();
    EXPECT_GT(turned.right, 2 * turned.left);

    source.Self().SetPosition({-40, 0, 0});
    EXPECT_LT(Listen().right, turned.right / 2);
    source.Self().SetPosition({-source.maxDistance, 0, 0});
    EXPECT_LT(Listen().right, kQuiet);
}

TEST_F(Hearing, OnlyTheMutedGroupIsSilent) {
    AudioSource& source = Placed({0, 0, 1});
    // The source was given no group, so this also relies on SFX being the default.
    Mixer::SetLevel(MixerGroup::SFX, Mixer::kSilence);
    EXPECT_LT(Listen().left, kQuiet);
    source.group = MixerGroup::UI;
    EXPECT_GT(Listen().left, 0.02f);
}

TEST_F(Hearing, FaintVoicesYieldToALoudOne) {
    // Twice as many sources as channels compete, all on the left. The loud one on the right is
    // heard only if it takes a channel from a faint one.
    for (int i = 0; i < 2 * AudioOutput::kChannels; ++i) Placed({-5, 0, 0}).volume = 0.004f;
    Listen();
    Placed({2, 0, 0});
    const Heard heard = Listen();
    EXPECT_GT(heard.right, 2 * heard.left);
}

TEST_F(Hearing, AStreamedLoopGoesOnPastItsEndAndAfterAPause) {
    AudioSource& source = Source(kLongClip);
    source.loop = true;
    source.Play();
    // Listens until about 3 s after the end of the clip, where sound can only come from the loop.
    EXPECT_GT(Listen(source.clip->Length() + 3.0f).left, 0.005f);
    source.Pause();
    EXPECT_LT(Listen().left, kQuiet);
    source.Resume();
    EXPECT_GT(Listen().left, 0.005f);
}

}  // namespace
}  // namespace Platform
