/*
 * Collects timings and counts for each frame through the autopilot's hooks and boils them down to
 * figures. Start installs the hooks; from then on beforeFrame notes the time, Draw times the
 * drawing and EndFrame stores one entry.
 */
#include "bench/Recorder.h"

#include <sys/resource.h>

#include "core/hub/GameManager.h"
#include "platform/render/Painter.h"
#include "population/police/PoliceManager.h"

namespace Bench {
namespace {

using namespace Corvid;

/// The first frames compile shaders and upload meshes.
constexpr int kWarmUpFrames = 20;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

}  // namespace

double Recorder::MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Recorder::Load(const Profile& profile) {
    const auto start = Clock::now();
    StartGame(profile);
    loadMs_ = MsSince(start);
}

void Recorder::Start() {
    if (draws_) pilot_.present = [this] { Draw(); };
    for (int i = 0; i < kWarmUpFrames; ++i) pilot_.Frame();
    // Hooked up after the warm-up, so those frames are drawn but leave no entry.
    pilot_.beforeFrame = [this] { frameStart_ = Clock::now(); };
    pilot_.afterFrame = [this] { EndFrame(); };
}

void Recorder::Draw() {
    const auto start = Clock::now();
    Painter::Get().DrawFrame();
    Painter::Get().Finish();
    drawMs_ = MsSince(start);
}

void Recorder::EndFrame() {
    // Reads the clock before the counting below, which therefore stays out of the frame's time.
    Frame& frame = frames_.emplace_back(MsSince(frameStart_));
    // A frame of 16 ms with 6 ms of drawing leaves 10. Without drawing drawMs_ stays 0 and both
    // times are equal.
    frame.simMs = frame.wholeMs - drawMs_;
    frame.people = GameManager::instance->currentHumans + PoliceManager::inst->curPolice;
    frame.vehicles = GameManager::instance->currentVehicles + PoliceManager::inst->curPoliceCars;
    // A run without drawing need not have a Painter, so its triangles and draw calls stay 0.
    if (!draws_) return;
    frame.triangles = Painter::Get().Stats().triangles;
    frame.drawCalls = Painter::Get().Stats().drawCalls;
}

double Recorder::Percentile(double Frame::*field, double share) const {
    std::vector<Frame> sorted = frames_;
    std::ranges::sort(sorted, {}, field);
    // Rounds down: of 1200 frames, 0.99 picks index 1187 and 0.5 picks 599. With no frames the
    // index is 0 and at() throws.
    return sorted.at(static_cast<std::size_t>(share * (Frames() - 1))).*field;
}

double Recorder::Mean(double Frame::*field) const {
    double sum = 0.0;
    for (const Frame& frame : frames_) sum += frame.*field;
    return sum / Frames();
}

std::vector<Figure> Recorder::Figures() const {
    return {
        {"frame_ms_p50", Percentile(&Frame::wholeMs, 0.5)},
        {"frame_ms_p99", Percentile(&Frame::wholeMs, 0.99)},
        {"sim_ms_p50", Percentile(&Frame::simMs, 0.5)},
        {"sim_ms_p99", Percentile(&Frame::simMs, 0.99)},
        {"triangles", Mean(&Frame::triangles)},
        {"draw_calls", Mean(&Frame::drawCalls)},
        {"people", Mean(&Frame::people)},
        {"vehicles", Mean(&Frame::vehicles)},
        {"peak_rss_mb", PeakMegabytes()},
        {"load_s", loadMs_ / 1000.0},
    };
}

}  // namespace Bench
