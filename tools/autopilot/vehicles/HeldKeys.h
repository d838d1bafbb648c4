#pragma once

#include <set>
#include <string>

#include "platform/input/InputSystem.h"

namespace Corvid {

/// Keys that are pressed and lifted as a player would, and all let go when this goes away.
class HeldKeys {
public:
    HeldKeys() = default;
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;
    ~HeldKeys() {
        for (const std::string& key : down_) Platform::InputSystem::Get().ReportKey(key, false);
    }

    void Set(const std::string& key, bool down) {
        if (down ? down_.insert(key).second : down_.erase(key) > 0) Platform::InputSystem::Get().ReportKey(key, down);
    }

    /// Holds one of a pair while `error` is more than `slack` from zero.
    void Correct(const std::string& less, const std::string& more, float error, float slack) {
        Set(less, error < -slack);
        Set(more, error > slack);
    }

private:
    std::set<std::string> down_;
};

}  // namespace Corvid
