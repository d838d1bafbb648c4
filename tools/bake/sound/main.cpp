// Makes every sound of the catalogue and writes it as Ogg Vorbis below the data folder.

#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "content/sound/synth/Recipe.h"

namespace {

using namespace Corvid::Content;

struct Job {
    const SoundEntry* entry;
    int variant;
};

void Write(const Synth::Recording& recording, const std::filesystem::path& path) {
    constexpr int kBlock = 4096;  // Frames. The encoder takes what it is given on the stack.
    SF_INFO format{.samplerate = Synth::kRate,
                   .channels = static_cast<int>(recording.channels.size()),
                   .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    // Closes the file on the way out, also when a write throws.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    if (!file) throw std::runtime_error("cannot open " + path.string());
    double quality = format.channels == 1 ? 0.7 : 0.45;
    // Has to come before the first samples are written, as the encoder is set up then.
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

    // The first channel sets the length, so the others must be at least as long.
    const int frames = recording.channels.front().Size();
    for (int start = 0; start < frames; start += kBlock) {
        // Libsndfile wants the channels interleaved: left and right of frame 0, then of frame 1. A
        // full stereo block is 8192 floats, and sf_write_float counts those, not frames.
        std::vector<float> block;
        for (int i = start; i < std::min(frames, start + kBlock); ++i)
            for (const Synth::Signal& channel : recording.channels) block.push_back(channel.samples[i]);
        if (sf_write_float(file.get(), block.data(), std::ssize(block)) != std::ssize(block))
            throw std::runtime_error("cannot write " + path.string());
    }
}

// Catches here because an exception that leaves a thread's function ends the program. A failed
// sound is reported and the rest still get made.
bool Bake(const Job& job, const std::filesystem::path& folder) {
    try {
        Write(Synth::Produce(*job.entry, job.variant), folder / job.entry->Path(job.variant));
        return true;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", job.entry->name, error.what());
        return false;
    }
}

bool BakeAll(const std::filesystem::path& folder) {
    std::vector<Job> jobs;
    for (const SoundEntry& entry : kSoundCatalogue)
        for (int variant = 0; variant < entry.variants; ++variant) jobs.push_back({&entry, variant});
    std::ranges::reverse(jobs);  // The music takes longest, so it starts first.

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> good = true;
    // hardware_concurrency may give 0 where it cannot tell, hence at least one worker.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // next++ is atomic, so no two workers get the same job. Each stops at its first index
            // past the end.
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                if (!Bake(jobs[i], folder)) good = false;
        });
    }
    // Destroying a jthread joins it. Without this `good` would be read while sounds are still
    // being made.
    workers.clear();
    return good;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 that at least one sound failed.
    if (argc != 2) {
        std::fputs("Usage: corvid-bake-sound DATA_DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder / "sounds");
    return BakeAll(folder) ? 0 : 1;
}
