#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/Profile.h"

namespace Bench {

struct Figure {
    std::string name;
    double value;
};

/// Times the frames that an autopilot runs, leaving out the autopilot's own thinking.
class Recorder {
public:
    /// With `draws` it needs a Painter.
    Recorder(Corvid::Autopilot& pilot, bool draws) : pilot_(pilot), draws_(draws) {}

    /// Starts the game, and times that.
    void Load(const Corvid::Profile& profile);

    /// The frames before this are neither drawn nor counted.
    void Start();
    int Frames() const { return static_cast<int>(frames_.size()); }

    std::vector<Figure> Figures() const;

private:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        double wholeMs = 0.0;
        double simMs = 0.0;
        double triangles = 0.0;
        double drawCalls = 0.0;
        double people = 0.0;
        double vehicles = 0.0;
    };

    static double MsSince(Clock::time_point start);
    void Draw();
    void EndFrame();
    double Percentile(double Frame::*field, double share) const;
    double Mean(double Frame::*field) const;

    Corvid::Autopilot& pilot_;
    bool draws_;
    double loadMs_ = 0.0;
    Clock::time_point frameStart_;
    double drawMs_ = 0.0;
    std::vector<Frame> frames_;
};

}  // namespace Bench
