#pragma once

#include <map>
#include <string>
#include <vector>

namespace Corvid::Soak {

/// Counts what really came to pass, as read off the game, so that a run that did nothing cannot pass for a good one.
class Tally {
public:
    Tally();

    /// For the end of every frame.
    void Look();
    void CountTap(const std::string& button) { ++taps_[button]; }

    std::string Table() const;

private:
    struct Spells {
        int count = 0;
        float seconds = 0.0f;  ///< Real time.
        bool running = false;
    };

    void LookAtProgress();

    std::vector<Spells> spells_;  ///< For each kind of state.
    std::map<std::string, int> missions_;
    std::map<std::string, int> taps_;
    bool onMission_ = false;
    int kills_ = 0;
    int lastKills_ = -1;  ///< In the profile; negative outside the city, where that may be replaced.
};

}  // namespace Corvid::Soak
