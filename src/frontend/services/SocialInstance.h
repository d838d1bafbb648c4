#pragma once

#include "frontend/services/SocialBehaviour.h"

namespace Corvid {

/// The games service.
class SocialInstance : public SocialBehaviour {
public:
    /// Empty on the store variants that have no games service.
    static inline Ref<SocialInstance> Instance;
    static inline Event<bool> onAuthResult;

    bool autoConnect = true;

    /// Makes this the Instance, and then does as Initialize.
    void Init();

    /// Connects if it is meant to by itself, and says so.
    bool Initialize();

    void Connect() override;
    void ReportScore(const std::string& board, std::int64_t score) override;
    void ReportScore(const std::string& board, float timeInSeconds) override;
    void ReportProgress(const std::string& achievement, double progress) override;
    void IncrementAchievement(const std::string& achievement, int steps, int max) override;
    void UnlockAchievement(const std::string& achievement) override;
    void ShowLeaderboard(const std::string& board) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    void LoadScores(const std::string& board, ScoresLoaded callback) override;

private:
    /// Asks for the sign-in that a screen needs; false when there will be none.
    bool ReadyForScreen();
};

}  // namespace Corvid
