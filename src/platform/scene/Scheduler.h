#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Component;

/// A started routine and what it is waiting for.
struct RunningRoutine {
    Routine routine;
    Ref<Component> owner;
    std::string name;
    bool ended = false;

    Routine::Frame waiter;  ///< The innermost of the routines that it has awaited.
    Wait::Kind waitsFor = Wait::Kind::Frame;
    std::uint64_t sinceFrame = 0;
    std::uint64_t sinceStep = 0;
    double deadline = 0.0;
    std::function<bool()> condition;
};

/// Resumes routines, in the order in which they were started.
class Scheduler : public Current<Scheduler> {
public:
    enum class Moment { Step, Frame, FrameEnd };

    RoutineHandle Start(Component& owner, Routine routine, std::string_view name);

    /// Those with that name, or without one all that `owner` has.
    void Stop(const Component& owner, std::optional<std::string_view> name);

    void ResumeDue(Moment moment);

    /// Frees the routines that have ended. Only while none is running, since one may have stopped itself.
    void Sweep();

    int Count() const { return static_cast<int>(routines_.size()); }

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

}  // namespace Platform
