#pragma once

#include <coroutine>
#include <utility>

namespace Platform {

/// The making of a scene: a coroutine that creates its objects and now and then does `co_yield progress`, from 0 to 1,
/// so that a loading screen can draw. Nothing in it wakes until the whole scene is activated.
class [[nodiscard]] SceneBuild {
public:
    struct promise_type {
        float progress = 0.0f;

        SceneBuild get_return_object() { return SceneBuild(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(float reached) noexcept {
            progress = reached;
            return {};
        }
        void return_void() noexcept { progress = 1.0f; }
        [[noreturn]] void unhandled_exception() const { throw; }
    };

    SceneBuild(SceneBuild&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    SceneBuild& operator=(SceneBuild&&) = delete;
    ~SceneBuild() {
        if (frame_) frame_.destroy();
    }

    void RunStage() const { frame_.resume(); }
    bool IsDone() const { return frame_.done(); }
    float Progress() const { return frame_.promise().progress; }

private:
    using Frame = std::coroutine_handle<promise_type>;
    explicit SceneBuild(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace Platform
