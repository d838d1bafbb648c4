#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Event.h"

namespace Platform {

/// Signs in a local player, and keeps his achievements and his best score on each leaderboard in the store.
class GamesService {
public:
    static constexpr double kComplete = 100.0;  ///< Per cent.

    enum class Screen { Achievements, Leaderboards };
    using Done = std::function<void(bool success)>;
    using ScoresLoaded = std::function<void(const std::vector<std::int64_t>& scores)>;

    // For whoever draws the service's screens.
    Event<Screen> onShow;
    Event<const std::string&> onUnlocked;

    void Authenticate(Done done);
    void SignOut() { signedIn_ = false; }
    bool IsSignedIn() const { return signedIn_; }

    // These fail while nobody is signed in. Neither a score nor progress ever falls, and a step is one per cent.
    void ReportScore(const std::string& board, std::int64_t score, Done done);
    void ReportProgress(const std::string& achievement, double percent, Done done);
    void Increment(const std::string& achievement, int steps, Done done);

    void LoadScores(const std::string& board, ScoresLoaded loaded) const;
    void Show(Screen screen);

    static double Progress(const std::string& achievement);
    static std::optional<std::int64_t> BestScore(const std::string& board);

private:
    void Answer(Done done) const;

    bool signedIn_ = false;
};

}  // namespace Platform
