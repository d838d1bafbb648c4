#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Current.h"
#include "platform/math/Vec2.h"
#include "platform/services/Network.h"

namespace Platform {

struct EngineSettings {
    std::uint64_t seed = 1;
    std::string dataDir;                      ///< Where the profile lives. When empty, nothing is read or written.
    Vec2 screenSize{1280.0f, 720.0f};         ///< Pixels.
    std::function<std::uint64_t()> calendar;  ///< Gives the calendar's ticks; see Clock.
    std::function<void(const std::string& url)> openUrl;
    Network probe;  ///< What connectivity probes go through. When empty, the device is offline.
};

/// The whole simulation, which needs no window, GL context or sound device. The app, the tools and the tests each make
/// one and feed it frames; the same seed with the same input and frame times gives the same run.
class Engine : public Current<Engine> {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit Engine(EngineSettings settings = {});
    ~Engine();

    /// Runs one frame that lasts `realSeconds`. `present` is called at the moment for drawing and sound.
    void Frame(float realSeconds = kFrameTime, const std::function<void()>& present = {});

    const EngineSettings& Settings() const { return settings_; }
    void SetScreenSize(Vec2 pixels) { settings_.screenSize = pixels; }

    bool quitRequested = false;
    std::deque<std::string> notices;

private:
    struct Systems;

    void Step();

    EngineSettings settings_;
    std::unique_ptr<Systems> systems_;
};

}  // namespace Platform
