/*
 * Passes a component's requests on to the World and the Scheduler, which carry them out. Flags in
 * the component stop repeats here: enabling it twice, destroying it twice or stopping routines
 * when none were started goes no further.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

Routine DelayedCall(Component& receiver, float seconds, std::string_view name) {
    co_await GameSeconds(seconds);
    receiver.OnMessage({name});
}

}  // namespace

void ReportFault(const Component& component, const std::exception& fault) {
    Log::Error("{} on \"{}\": {}", TypeName(typeid(component)), component.Self().name, fault.what());
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) World::Get().Refresh(*this);
}

void Component::Destroy() {
    if (!std::exchange(doomed_, true)) World::Get().doomedComponents_.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine, std::string_view name) {
    if (!object_->IsActive() || destroyed_) return {};
    // Set before the call, because the routine runs up to its first wait inside it and may itself
    // call StopAllRoutines.
    hasRoutines_ = true;
    return Scheduler::Get().Start(*this, std::move(routine), name);
}

void Component::StopRoutines(std::string_view name) {
    Scheduler::Get().Stop(*this, name);
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) Scheduler::Get().Stop(*this, std::nullopt);
}

void Component::CallAfter(float seconds, std::string_view name) {
    // The message's name is also the routine's, so StopRoutines with that name cancels a pending
    // call.
    Start(DelayedCall(*this, seconds, name), name);
}

void Component::WatchTransform() {
    watchesTransform_ = true;
    // In a constructor there is no object yet; Object::Adopt makes up for it later.
    if (object_) object_->NoteWatcher(*this);
}

}  // namespace Platform
