#pragma once

#include "core/Prelude.h"
#include "core/progress/Counting.h"
#include "frontend/services/GPGSIds.h"
#include "frontend/services/SocialInstance.h"
#include "platform/store/Store.h"

namespace Corvid {

// Both do nothing where there is no games service.

inline void Unlock(const char* achievement) {
    if (SocialInstance::Instance) SocialInstance::Instance->UnlockAchievement(achievement);
}

/// Adds one to the stored statistic `key` and reports the sum.
inline void CountOn(const char* leaderboard, const char* key) {
    if (!SocialInstance::Instance) return;
    const int count = AddToCount(Store::GetInt(key), 1);
    SocialInstance::Instance->ReportScore(leaderboard, std::int64_t{count});
    Store::SetInt(key, count);
}

}  // namespace Corvid
