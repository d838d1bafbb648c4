#pragma once

#include <cstdint>

#include "core/Prelude.h"

namespace Corvid {

/// The games service.
class SocialInstance : public Component {
public:
    /// Empty on the store variants that have no games service.
    static inline Ref<SocialInstance> Instance;

    void ReportScore(const std::string& board, std::int64_t score);
    void ReportScore(const std::string& board, float timeInSeconds);
    void UnlockAchievement(const std::string& achievement);
};

}  // namespace Corvid
