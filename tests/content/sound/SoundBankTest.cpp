/*
 * Decodes the catalogue's clips from their files and checks their range, channel count and loop
 * seams, then the length of the playlist's tracks. Samples of several channels are interleaved, so
 * the seam check compares values one channel count apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/sound/SoundCatalogue.h"
#include "content/sound/Sounds.h"
#include "platform/audio/SoundFile.h"

namespace Corvid::Content {
namespace {

/// The jump from a loop's end to its start is no greater than the jumps between the samples around it.
void ExpectNoSeam(const std::vector<float>& samples, int channels) {
    constexpr int kAround = 400;
    const int size = static_cast<int>(samples.size());
    // Indices wrap round: in a mono loop of 1000 samples the jump to 0 is measured from sample
    // 999. The clip must be longer than kAround plus its channels, or the index would go below
    // zero.
    const auto jumpTo = [&](int i) {
        return std::abs(samples[(i + size) % size] - samples[(i - channels + size) % size]);
    };
    float seam = 0.0f, elsewhere = 0.0f;
    for (int i = -kAround; i < kAround; ++i) {
        // The first sample of each channel is where the seam is crossed; the other jumps near it
        // set the measure.
        float& greatest = i >= 0 && i < channels ? seam : elsewhere;
        greatest = std::max(greatest, jumpTo(i));
    }
    // The small constant keeps very quiet surroundings from making the limit practically zero.
    EXPECT_LE(seam, 1.1f * elsewhere + 0.002f);
}

TEST(SoundBank, NothingIsSilentOrClipsAndLoopsHaveNoSeam) {
    for (const SoundEntry& entry : kSoundCatalogue) {
        for (const auto& clip : Clips(entry.sound)) {
            SCOPED_TRACE(clip->Path());
            Platform::SoundFile file(clip->Path());
            const std::vector<float> samples = file.Read(file.Frames());
            const auto [low, high] = std::minmax_element(samples.data(), samples.data() + samples.size());
            EXPECT_GT(*high - *low, 0.2f);
            EXPECT_LT(std::max(*high, -*low), 0.99f);
            if (entry.loops) ExpectNoSeam(samples, file.Channels());
            const bool isMusic = entry.sound >= Sound::Playlist;
            EXPECT_EQ(file.Channels(), isMusic ? 2 : 1) << "only a mono sound can be placed";
        }
    }
}

TEST(SoundBank, PlaylistTracksLastAMinute) {
    for (const auto& track : Clips(Sound::Playlist)) EXPECT_GE(track->Length(), 60.0f) << track->Path();
}

}  // namespace
}  // namespace Corvid::Content
