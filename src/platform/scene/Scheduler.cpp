/*
 * Keeps started routines in the order of their start and resumes those whose recorded wait is due.
 * A stop or a fault just marks a routine as ended; its entry and coroutine frame stay until Sweep,
 * so a routine can stop itself while it runs.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

namespace Platform {
namespace {

/// Seconds. Sixty frames of 1/60 s in single precision must end a wait of one second.
constexpr double kDeadlineSlack = 1e-5;

bool IsDue(const RunningRoutine& running, Scheduler::Moment moment) {
    using Kind = Wait::Kind;
    const Clock& clock = Clock::Get();
    // A wait begun in step 7 is due from step 8 on.
    if (moment == Scheduler::Moment::Step) return running.waitsFor == Kind::Step && clock.Step() > running.sinceStep;
    if (moment == Scheduler::Moment::FrameEnd) return running.waitsFor == Kind::FrameEnd;

    // Even a wait of zero seconds lasts into a later frame. Conditions skip this test.
    const bool laterFrame = clock.Frame() > running.sinceFrame;
    switch (running.waitsFor) {
        case Kind::Frame: return laterFrame;
        case Kind::GameTime: return laterFrame && clock.Game() + kDeadlineSlack >= running.deadline;
        case Kind::RealTime: return laterFrame && clock.Real() + kDeadlineSlack >= running.deadline;
        case Kind::Condition: return running.condition();
        default: return false;
    }
}

/// A fault ends the routine that it happened in.
void EndOnFault(RunningRoutine& running, const auto& call) {
    // Stays false when call throws, which is how a fault absorbed by Guard is noticed.
    bool sound = false;
    Guard(*running.owner, [&] {
        call();
        sound = true;
    });
    running.ended |= !sound;
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    // Copied first, because moving the routine empties its own handle.
    const Routine::Frame frame = routine.frame_;
    const std::shared_ptr<RunningRoutine> running(
        new RunningRoutine{.routine = std::move(routine), .owner = owner, .name = std::string(name), .waiter = frame});
    frame.promise().running = running.get();
    // Listed before it first runs, so that a Stop from inside that run finds it.
    routines_.push_back(running);
    EndOnFault(*running, [&] { Resume(*running); });
    return RoutineHandle(running);
}

void Scheduler::Stop(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& running : routines_) {
        if (running->owner == &owner && (!name || running->name == *name)) running->ended = true;
    }
}

void Scheduler::ResumeDue(Moment moment) {
    // The count is fixed up front: routines started during this walk have already run to their
    // first wait. Indexing stays valid when the vector grows.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        RunningRoutine& running = *routines_[i];
        if (running.ended) continue;
        EndOnFault(running, [&] {
            if (IsDue(running, moment)) Resume(running);
        });
    }
}

void Scheduler::Resume(RunningRoutine& running) {
    running.waiter.resume();
    // The waiter may be a nested routine, so the end is judged by the outermost frame. Its
    // await_resume then rethrows a stored fault into EndOnFault.
    if (!running.routine.frame_.done()) return;
    running.ended = true;
    running.routine.await_resume();
}

void Scheduler::Sweep() {
    std::erase_if(routines_, [](const auto& running) { return running->ended; });
}

}  // namespace Platform
