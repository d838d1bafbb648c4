#pragma once

#include <cstdint>
#include <functional>

#include "core/Prelude.h"

namespace Corvid {

/// What the game can ask of a games service. Reports that are made while nobody is signed in are dropped.
class SocialBehaviour : public Component {
public:
    using ScoresLoaded = std::function<void(const std::vector<std::int64_t>& scores)>;

    virtual void Connect() = 0;
    virtual void ReportScore(const std::string& board, std::int64_t score) = 0;
    virtual void ReportScore(const std::string& board, float timeInSeconds) = 0;
    virtual void ReportProgress(const std::string& achievement, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievement, int steps, int max) = 0;
    virtual void UnlockAchievement(const std::string& achievement) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    virtual void LoadScores(const std::string& board, ScoresLoaded callback) = 0;
};

}  // namespace Corvid
