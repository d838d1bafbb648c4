/*
 * Passes each call on unchanged to the current SocialInstance and keeps no state of its own.
 * Sign-in checks, dropped reports and the conversion of times are thus settled there, and several
 * helpers can stand in different scenes without disagreeing.
 */
#pragma once

#include "frontend/services/SocialInstance.h"

namespace Corvid {

/// Stands for the games service in a scene, for buttons to call.
class SocialHelper : public SocialBehaviour {
public:
    void Connect() override { Service().Connect(); }
    void ReportScore(const std::string& board, std::int64_t score) override { Service().ReportScore(board, score); }
    // Callers must pass a real float or a std::int64_t: a plain int converts equally well to both
    // overloads, and the call would be ambiguous.
    void ReportScore(const std::string& board, float timeInSeconds) override {
        Service().ReportScore(board, timeInSeconds);
    }
    void ReportProgress(const std::string& achievement, double progress) override {
        Service().ReportProgress(achievement, progress);
    }
    void IncrementAchievement(const std::string& achievement, int steps, int max) override {
        Service().IncrementAchievement(achievement, steps, max);
    }
    void UnlockAchievement(const std::string& achievement) override { Service().UnlockAchievement(achievement); }
    void ShowLeaderboard(const std::string& board) override { Service().ShowLeaderboard(board); }
    void ShowLeaderboards() override { Service().ShowLeaderboards(); }
    void ShowAchievements() override { Service().ShowAchievements(); }
    void SignOut() override { Service().SignOut(); }
    void LoadScores(const std::string& board, ScoresLoaded callback) override { Service().LoadScores(board, callback); }

private:
    // Looks Instance up on every call, so a helper follows a newly made Instance.
    // SocialInstance::Init must have run before the first call.
    static SocialInstance& Service() { return *SocialInstance::Instance; }
};

// Marks, without behaviour, for the widgets that lead to the games service.
class SocialButton : public Component {};
class SocialAchievements : public Component {};

}  // namespace Corvid
