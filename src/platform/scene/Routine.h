#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Platform {

struct RunningRoutine;

/// A sequence that spans frames, owned by a component. Component::Start runs it at once up to its first wait. It can
/// `co_await` any of the waits below, another Routine, which then runs as a step of this one, or a RoutineHandle.
/// Take arguments by value, and avoid coroutine lambdas with captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Goes back to the routine that awaited the finished one, if there is one.
    struct Return {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine waits for.
class [[nodiscard]] Wait {
public:
    enum class Kind { Frame, Step, FrameEnd, GameTime, RealTime, Condition };

    explicit Wait(Kind kind, float seconds = 0.0f) : kind_(kind), seconds_(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind_(Kind::Condition), condition_(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Frame waiter);
    void await_resume() const noexcept {}

private:
    Kind kind_;
    float seconds_ = 0.0f;
    std::function<bool()> condition_;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}
inline Wait NextStep() {
    return Wait(Wait::Kind::Step);
}
inline Wait FrameEnd() {
    return Wait(Wait::Kind::FrameEnd);
}

/// A timed wait counts only frames that begin after it, so 0.01 game seconds at time scale 0 lasts until something
/// restarts time.
inline Wait GameSeconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

/// Tests `condition` at once and then every frame.
inline Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

/// Names a routine that has been started. An empty one, or one whose routine has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;

    /// May be called by the routine itself, or by something that it calls: it then ends at its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    std::weak_ptr<RunningRoutine> running_;
};

}  // namespace Platform
