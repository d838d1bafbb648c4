#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math/Pose.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Component;

/// A call by name.
struct Message {
    std::string_view name;
    float value = 0.0f;  ///< Its one argument, if it has one; a flag is 0 or 1.
};

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// A node of the scene: a name, tag, layer and transform, with ordered children and components.
class Object final : public Referable {
public:
    std::string name;
    std::string tag;

    /// A new object at the root of the scene.
    static Object& Create(std::string name, const Pose& pose = {});

    /// A new last child on this object's layer; `local` is its pose in this object's space.
    Object& AddChild(std::string name, const Pose& local = {});

    /// Destruction, of the children too, takes effect at the end of the frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    bool IsDoomed() const;

    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerDeep(int layer);

    /// Active when it and all its ancestors are switched on.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    // Hierarchy.

    Object* Parent() const { return parent_; }
    Object& Root();

    /// Changes when a child comes or goes: copy it before a loop that moves children.
    const std::vector<Object*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }

    /// Its place among its parent's children; 0 at the root.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// Null moves it to the root. It keeps its world pose.
    void SetParent(Object* parent);

    /// Moves it under `parent` and puts it at `local` there.
    void AttachTo(Object& parent, const Pose& local = {});

    /// Whether it is `ancestor` or lies anywhere below it.
    bool IsWithin(const Object& ancestor) const;

    /// By name, active or not: a direct child, or the first descendant depth first. Null when there is none.
    Object* Find(std::string_view childName) const;
    Object* FindDeep(std::string_view descendantName) const;

    // Transform. A pose that is not finite is refused and logged.

    const Pose& WorldPose() const { return worldStale_ ? RefreshWorld() : world_; }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return Rotation().ToEuler(); }
    Vec3 Right() const { return WorldPose().Right(); }
    Vec3 Up() const { return WorldPose().Up(); }
    Vec3 Forward() const { return WorldPose().Forward(); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldPose().ToOuter(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return WorldPose().ToInner(worldPoint); }

    const Pose& LocalPose() const { return local_; }
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalEuler() const { return local_.rotation.ToEuler(); }
    Vec3 LocalScale() const { return local_.scale; }

    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Place(Vec3 position, Quat rotation);
    void PlaceAt(const Object& other) { Place(other.Position(), other.Rotation()); }
    void LookAt(Vec3 point) { SetRotation(Quat::Look(point - Position())); }

    /// Turns it about its own axes.
    void Turn(Quat localTurn) { SetLocalRotation(local_.rotation * localTurn); }

    void SetLocalPose(const Pose& local);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation, local_.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation, local_.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({local_.position, local_.rotation, scale}); }

    /// Where it is drawn: whatever moved it or an ancestor inside the last physics step is spread over the frames that
    /// follow, and a teleport snaps. Something that follows a body from OnFrame must follow this, or the two will
    /// judder.
    Pose DrawnPose() const;

    // Components.

    /// Outside a template or scene build it wakes at once; see Wiring.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// For components with a settings struct: `Add<Body>({.mass = 70})`.
    template <class T>
    T& Add(typename T::Setup setup) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::move(setup))));
    }

    /// Its first component of a type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// As Get, for a component that must be there: throws otherwise.
    template <class T>
    T& Need() const {
        T* match = Get<T>();
        if (!match) ThrowMissing(typeid(T));
        return *match;
    }

    /// On it or else on the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }

    /// On it or else on a descendant, depth first. Search::Active leaves out branches that are switched off.
    template <class T>
    T* GetInChildren(Search search = Search::Active) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : children_) {
            if (search == Search::Active && !child->activeSelf_) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::Active) const {
        std::vector<T*> matches;
        Collect(matches, search);
        return matches;
    }

    /// Appends what GetAllInChildren would give.
    template <class T>
    void Collect(std::vector<T*>& matches, Search search) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const Object* child : children_) {
            if (search == Search::All || child->activeSelf_) child->Collect(matches, search);
        }
    }

    /// Calls `hook` with each component, enabled or not, for as long as the object is active, each under a Guard.
    template <class Call>
    void Notify(Call&& hook) {
        for (std::size_t i = 0; active_ && i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (IsAwake(component)) Guard(component, [&] { hook(component); });
        }
    }

    /// Calls OnMessage of each component at once. An inactive object hears nothing.
    void Send(std::string_view messageName, float value = 0.0f);

private:
    friend class Component;
    friend class World;

    Object(std::string objectName, const Pose& local, int scene);
    ~Object();

    Component& Adopt(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    static bool IsAwake(const Component& component);

    void Relink(Object* parent, const Pose& local);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void NotifyPlacement(bool deep);
    void NoteWatcher(const Component& component);
    void RecountWatchers();
    void TellWatchers(void (Component::*hook)()) const;
    void Invalidate();
    void RecordMove(const Pose& local);
    bool MovedInLastStep() const;
    const Pose& RefreshWorld() const;

    Object* parent_ = nullptr;
    // What Invalidate reads of each object below the one that moved lies together, in one line of the cache.
    mutable bool worldStale_ = true;
    /// Bit i stands for the component at i, if it watches the transform, and the last bit for all from there on: so
    /// a move asks only those components, and the others stay out of the cache.
    std::uint32_t watchers_ = 0;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    mutable Pose world_;
    Vec3 stepMove_;  ///< What the step `movedInStep_` added to the local pose.
    Quat stepTurn_;
    std::uint64_t movedInStep_ = 0;
    int scene_;  ///< Of a root: the scene that it goes away with.
    int layer_ = 0;
    bool activeSelf_ = true;
    bool active_ = true;
    bool doomed_ = false;
};

}  // namespace Platform
