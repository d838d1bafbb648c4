#pragma once

#include <memory>
#include <vector>

namespace Platform {

/// Makes the running engine's voices heard. It only reads them, so the game is the same with it or without it.
class AudioOutput {
public:
    enum class Device {
        Default,  ///< When there is none, it warns once and stays silent.
        Loopback  ///< Mixes only when Render asks it to.
    };

    static constexpr int kChannels = 32;  ///< With more voices than this, the least audible ones yield.
    static constexpr int kLoopbackRate = 32000;

    explicit AudioOutput(Device device = Device::Default);
    ~AudioOutput();

    /// Once a frame, at the moment for presenting.
    void Update();

    /// The loopback device's next `frames` frames, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct State;

    std::unique_ptr<State> state_;  ///< Empty without a device.
};

}  // namespace Platform
