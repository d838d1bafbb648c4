/*
 * Plays a local games service, with sign-in as a flag in memory and scores and progress in the
 * store. Reports change the store at once and then post their answer through Services, so a
 * callback already sees the new value. Scores are read when their callback runs, not when they are
 * asked for.
 */
#include "platform/services/GamesService.h"

#include <charconv>

#include "platform/services/Services.h"
#include "platform/store/Store.h"

namespace Platform {
namespace {

std::string AchievementKey(const std::string& achievement) {
    return "games.achievement." + achievement;
}

std::string ScoreKey(const std::string& board) {
    return "games.score." + board;
}

}  // namespace

void GamesService::Authenticate(Done done) {
    Services::Get().Post([this, done = std::move(done)] {
        signedIn_ = true;
        done(true);
    });
}

void GamesService::Answer(Done done) const {
    Services::Get().Post([done = std::move(done), success = signedIn_] { done(success); });
}

void GamesService::ReportScore(const std::string& board, std::int64_t score, Done done) {
    // With no score stored the optional is empty and compares less than any number, so a first
    // score of 0 or -5 is kept too.
    if (signedIn_ && score > BestScore(board)) Store::SetString(ScoreKey(board), std::to_string(score));
    Answer(std::move(done));
}

void GamesService::ReportProgress(const std::string& achievement, double percent, Done done) {
    percent = std::min(percent, kComplete);
    if (signedIn_ && percent > Progress(achievement)) {
        Store::SetFloat(AchievementKey(achievement), static_cast<float>(percent));
        // Posted before the answer, so onUnlocked fires first. Once 100 is stored, further reports
        // fail the test above and do not raise it again.
        if (percent == kComplete) Services::Get().Post([this, achievement] { onUnlocked(achievement); });
    }
    Answer(std::move(done));
}

void GamesService::Increment(const std::string& achievement, int steps, Done done) {
    // From 95, 10 steps ask for 105, which ReportProgress cuts to 100.
    ReportProgress(achievement, Progress(achievement) + steps, std::move(done));
}

void GamesService::LoadScores(const std::string& board, ScoresLoaded loaded) const {
    Services::Get().Post([board, loaded = std::move(loaded)] {
        const auto best = BestScore(board);
        loaded(best ? std::vector{*best} : std::vector<std::int64_t>{});
    });
}

void GamesService::Show(Screen screen) {
    Services::Get().Post([this, screen] { onShow(screen); });
}

double GamesService::Progress(const std::string& achievement) {
    return Store::GetFloat(AchievementKey(achievement));
}

std::optional<std::int64_t> GamesService::BestScore(const std::string& board) {
    const std::string text = Store::GetString(ScoreKey(board));
    std::int64_t score = 0;
    // Text that does not start with a number, or one beyond 64 bits, counts as no score.
    if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc{}) return std::nullopt;
    return score;
}

}  // namespace Platform
