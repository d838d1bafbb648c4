#pragma once

#include <array>
#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Owns every object, wakes components, runs the passes over them and carries out destruction.
class World : public Current<World> {
public:
    static constexpr int kKeptScene = 0;  ///< Of objects that stay across loads.
    static constexpr int kFirstScene = 1;
    static constexpr int kNoScene = -1;

    World();
    ~World();

    int activeScene = kFirstScene;  ///< Where new roots go.
    int heldScene = kNoScene;       ///< Being built in stages, and hidden from searches until it is activated.

    // The frame loop's calls.
    void RunStarts();
    void RunPass(Hook pass);
    void DestroyDue();

    std::vector<Object*> Roots() const;
    void MoveToScene(Object& root, int scene) { root.scene_ = scene; }
    int ObjectCount() const { return objectCount_; }

    /// Destroys, at once, every root for whose scene `goes` holds. Only between frames.
    void Unload(const std::function<bool(int scene)>& goes);
    bool IsUnloading() const { return unloading_; }

    void OpenWiring() { ++wiringDepth_; }
    void CloseWiring();

    /// Closes a wiring without waking anything: what was added is appended to `asleep`, for Wake.
    void SuspendWiring(Refs<Component>& asleep);
    void Wake(const Refs<Component>& asleep);

private:
    friend class Component;
    friend class Object;

    struct Pass {
        Refs<Component> members;  ///< In order of creation.
        Refs<Component> arrivals;
    };

    struct Fuse {
        Ref<Object> object;
        double gameTime;
    };

    void Admit(Component& component);
    void Refresh(Component& component);
    void Enlist(Component& component);
    void Retire(Component& component);
    void DestroyDoomed();
    void Free(Object& object);
    void Free(Component& component);

    std::vector<Object*> roots_;
    std::array<Pass, 3> passes_;  ///< Indexed by Hook: Frame, LateFrame, Step.
    Refs<Component> unwired_;
    Refs<Component> unstarted_;
    Refs<Object> doomedObjects_;
    Refs<Component> doomedComponents_;
    std::vector<Fuse> fuses_;
    int wiringDepth_ = 0;
    int objectCount_ = 0;
    bool unloading_ = false;
};

}  // namespace Platform
