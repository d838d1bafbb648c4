#pragma once

#include <chrono>

namespace Platform {

/// Holds the frame rate down to 60, whether or not the display does.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds that the frame is to last.
    float WaitForNextFrame();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point due_ = Clock::now();
    Clock::time_point counted_ = Clock::now();  ///< How far the frames so far have covered the real time.
};

}  // namespace Platform
