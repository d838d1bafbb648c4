#pragma once

#include <string_view>

#include "platform/math/Math.h"
#include "platform/scene/Hook.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace Platform {

class Collider;
struct Collision;
struct ParticleHit;
struct PointerEvent;

/// One behaviour of an object. Derive from it, give it public fields for content to fill, and override the hooks that
/// it needs. A hook that is not overridden costs nothing after its first call, so never call a base hook of this class.
class Component : public Referable {
public:
    Component() = default;
    virtual ~Component() = default;

    /// The object that carries it. Not yet known in the constructor.
    Object& Self() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Between OnEnable and OnDisable: enabled, and on an active object.
    bool IsLive() const { return live_; }

    /// Takes it off its object at the end of the frame.
    void Destroy();

    /// Whether it, or its object, is already bound to go at the end of the frame.
    bool IsDoomed() const { return doomed_ || object_->IsDoomed(); }

    /// Runs `routine` up to its first wait. It ends with this component, or when the object is deactivated; disabling
    /// the component does not end it. On an inactive object nothing is started.
    RoutineHandle Start(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

    /// Calls OnMessage with `name`, a literal, after `seconds` of game time.
    void CallAfter(float seconds, std::string_view name);

    /// Whether `hook` may be overridden. Senders of costly events can leave out those who would not listen.
    bool Wants(Hook hook) const { return (unusedHooks_ & BitOf(hook)) == 0; }

    /// Once, when its object is first active and its template or scene has been wired completely; also when disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before its first frame or step.
    virtual void OnStart() {}
    virtual void OnFrame() { Unused(Hook::Frame); }
    virtual void OnLateFrame() { Unused(Hook::LateFrame); }
    virtual void OnStep() { Unused(Hook::Step); }
    virtual void OnDisable() {}

    /// Only if OnCreate has run. Every Ref is still good here; see also Scenes::IsUnloading.
    virtual void OnDestroy() {}

    // Contacts come after each step, also to disabled components.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { Unused(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) { Unused(Hook::CollisionStay); }
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// To the particle system's object, once a frame for each collider that its particles hit.
    virtual void OnParticleHit(const ParticleHit& /*hit*/) {}

    // The animation pass, to live components on the animator's object: after the clips are posed, and then before IK.
    virtual void OnRootMotion() {}
    virtual void OnAnimatorIK() {}

    // Pointer events, to live components on the widget that was touched, or else on its nearest ancestor that wants
    // them.
    virtual void OnPointerDown(const PointerEvent& /*pointer*/) { Unused(Hook::PointerDown); }
    virtual void OnPointerUp(const PointerEvent& /*pointer*/) { Unused(Hook::PointerUp); }
    virtual void OnPointerClick(const PointerEvent& /*pointer*/) { Unused(Hook::PointerClick); }
    virtual void OnPointerDrag(const PointerEvent& /*pointer*/) { Unused(Hook::PointerDrag); }

    /// Object::Send, CallAfter and the events of animation clips all arrive here.
    virtual void OnMessage(const Message& /*message*/) {}

protected:
    /// For the engine's own components: turns on the two hooks below, which must only take note and do their work
    /// later.
    void WatchTransform();

    /// The world pose has changed. Comes again only after the world pose has been read.
    virtual void OnTransformChanged() {}

    /// The object or an ancestor has a new parent, or the object a new layer.
    virtual void OnPlacementChanged() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    void Unused(Hook hook) { unusedHooks_ |= BitOf(hook); }

    Object* object_ = nullptr;
    HookBits unusedHooks_ = 0;
    HookBits listedIn_ = 0;  ///< The passes whose lists hold it.
    bool enabled_ = true;
    bool wired_ = false;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool doomed_ = false;
    bool destroyed_ = false;
    bool watchesTransform_ = false;
    bool hasRoutines_ = false;
};

}  // namespace Platform
