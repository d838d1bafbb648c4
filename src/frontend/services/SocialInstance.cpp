/*
 * Carries the game's social calls to the platform's games service. Reports and score requests
 * first test the sign-in and do nothing without it, while the two screens may start a sign-in
 * themselves. Authentication ends in a callback that raises the static onAuthResult, so listeners
 * need no instance to subscribe to.
 */
#include "frontend/services/SocialInstance.h"

#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace Corvid {
namespace {

GamesService& Games() {
    return Services::Get().games;
}

/// A completion that only writes `line` and the result to the development log.
GamesService::Done Logged(std::string line) {
    // The closure owns its text, because the service may finish after the reporting method has
    // returned. The text is passed as an argument, not as the format, so braces in a name do no
    // harm.
    return [line = std::move(line)](bool success) { Log::Debug("{}{}", line, success); };
}

}  // namespace

void SocialInstance::Init() {
    Instance = this;
    Initialize();
}

bool SocialInstance::Initialize() {
    if (autoConnect) Connect();
    return autoConnect;
}

void SocialInstance::Connect() {
    Games().Authenticate([](bool success) {
        Log::Debug("Connection to PlayGames result : {}", success);
        onAuthResult(success);
    });
}

void SocialInstance::ReportScore(const std::string& board, std::int64_t score) {
    if (!Games().IsSignedIn()) return;
    Games().ReportScore(board, score, Logged(fmt::format("Report score {} of leaderboard {} - result:", score, board)));
}

void SocialInstance::ReportScore(const std::string& board, float timeInSeconds) {
    // The fraction is cut off, so 83.9 seconds is reported as 83. The std::int64_t selects the
    // other overload, which tests the sign-in.
    ReportScore(board, std::int64_t{TruncateToInt(timeInSeconds)});
}

void SocialInstance::ReportProgress(const std::string& achievement, double progress) {
    if (!Games().IsSignedIn()) return;
    Games().ReportProgress(
        achievement, progress,
        Logged(fmt::format("Report progress {} of achievement {} - result:", progress, achievement)));
}

void SocialInstance::IncrementAchievement(const std::string& achievement, int steps, int /*max*/) {
    if (!Games().IsSignedIn()) return;
    Games().Increment(achievement, steps,
                      Logged(fmt::format("Increment achievement {} on {} step(s) - result:", achievement, steps)));
}

void SocialInstance::UnlockAchievement(const std::string& achievement) {
    if (!Games().IsSignedIn()) return;
    Games().ReportProgress(achievement, GamesService::kComplete,
                           Logged(fmt::format("Unlock achievement {} - result: ", achievement)));
}

/// The service has no screen for a single board.
void SocialInstance::ShowLeaderboard(const std::string& /*board*/) {}

void SocialInstance::ShowLeaderboards() {
    if (ReadyForScreen()) Games().Show(GamesService::Screen::Leaderboards);
}

void SocialInstance::ShowAchievements() {
    if (ReadyForScreen()) Games().Show(GamesService::Screen::Achievements);
}

bool SocialInstance::ReadyForScreen() {
    // When nobody is signed in, Initialize starts connecting if autoConnect is set, and its true
    // means that a sign-in was asked for, not that it succeeded.
    return Games().IsSignedIn() || Initialize();
}

void SocialInstance::SignOut() {
    Games().SignOut();
}

void SocialInstance::LoadScores(const std::string& board, ScoresLoaded callback) {
    // Without a sign-in the callback is dropped uncalled, so a caller must not depend on an
    // answer.
    if (Games().IsSignedIn()) Games().LoadScores(board, std::move(callback));
}

}  // namespace Corvid
