#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "platform/app/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Platform {

inline std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

/// A test with an empty engine of its own, whose store lives in memory.
class EngineTest : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame();
    }

    /// Seconds of real time, at 60 frames a second.
    void Seconds(float seconds) { Frames(RoundToInt(seconds / Engine::kFrameTime)); }

    /// False when `done` does not come true within the time.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int left = RoundToInt(seconds / Engine::kFrameTime); left > 0 && !done(); --left) engine.Frame();
        return done();
    }

    Engine engine;
};

}  // namespace Platform
