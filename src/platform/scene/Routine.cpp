/*
 * Passes control between nested coroutines and whoever resumes them. Awaiting a Routine jumps
 * straight into its frame, and its final suspend jumps back to the caller. Awaiting a Wait records
 * in the shared RunningRoutine which frame to resume and on what terms, then suspends the whole
 * chain.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/Scheduler.h"
#include "platform/time/Clock.h"

namespace Platform {

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept {
    const Frame caller = finished.promise().caller;
    if (caller) return caller;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) const noexcept {
    RunningRoutine* running = caller.promise().running;
    // A stopped routine starts no further step: the noop handle hands control back to the resumer.
    if (running->ended) return std::noop_coroutine();
    frame_.promise().running = running;
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().fault) std::rethrow_exception(frame_.promise().fault);
}

bool Wait::await_suspend(Routine::Frame waiter) {
    RunningRoutine& running = *waiter.promise().running;
    // A condition that already holds costs no suspension, but a stopped routine must suspend here,
    // since this is where it ends.
    if (!running.ended && kind_ == Kind::Condition && condition_()) return false;

    const Clock& clock = Clock::Get();
    running.waiter = waiter;
    running.waitsFor = kind_;
    running.sinceFrame = clock.Frame();
    running.sinceStep = clock.Step();
    running.deadline = (kind_ == Kind::RealTime ? clock.Real() : clock.Game()) + seconds_;
    running.condition = std::move(condition_);
    return true;
}

bool RoutineHandle::IsRunning() const {
    const auto running = running_.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = running_.lock()) running->ended = true;
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Platform
