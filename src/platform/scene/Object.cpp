/*
 * Keeps the tree of objects consistent while it is built, moved, switched on and off and taken
 * down. Each object owns its children and components; the World holds the roots and the queues of
 * what is doomed. Changes of parent all go through Relink, and changes of activity through
 * RefreshActive, which first settles the state of the branch and then lets the World call hooks.
 * Components that watch the transform are told of a new parent or layer through a bit mask of
 * their places.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <bit>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

namespace Platform {

Object::Object(std::string objectName, const Pose& local, int scene) : name(std::move(objectName)), scene_(scene) {
    ++World::Get().objectCount_;
    SetLocalPose(local);
    // The first placement is no movement within a step, so it must not be smoothed over frames.
    movedInStep_ = 0;
}

// Takes the branch below with it, but does not remove the object from its parent's list or from
// the roots.
Object::~Object() {
    for (const Object* child : children_) delete child;
    --World::Get().objectCount_;
}

Object& Object::Create(std::string name, const Pose& pose) {
    World& world = World::Get();
    return *world.roots_.emplace_back(new Object(std::move(name), pose, world.activeScene));
}

Object& Object::AddChild(std::string childName, const Pose& local) {
    Object& child = *children_.emplace_back(new Object(std::move(childName), local, scene_));
    child.parent_ = this;
    child.layer_ = layer_;
    // Copied directly, without RefreshActive: the new child has no components whose hooks would
    // have to run.
    child.active_ = active_;
    return child;
}

void Object::Destroy() {
    if (!std::exchange(doomed_, true)) World::Get().doomedObjects_.emplace_back(this);
}

void Object::DestroyAfter(float gameSeconds) {
    World::Get().fuses_.push_back({this, Clock::Get().Game() + gameSeconds});
}

bool Object::IsDoomed() const {
    // Children are not marked themselves, so the answer comes from the ancestors.
    return doomed_ || (parent_ && parent_->IsDoomed());
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("no such layer");
    if (std::exchange(layer_, layer) != layer) NotifyPlacement(false);
}

void Object::SetLayerDeep(int layer) {
    // Goes first, so that a bad layer throws before anything has changed.
    SetLayer(layer);
    for (Object* child : children_) child->SetLayerDeep(layer);
}

void Object::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

/// The whole branch changes before any hook runs, so that each hook sees it as it will be.
void Object::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    // Hooks may call Destroy here: it only queues, so the collected pointers stay good.
    for (Component* component : changed) World::Get().Refresh(*component);
}

void Object::SpreadActive(std::vector<Component*>& changed) {
    const bool active = activeSelf_ && (!parent_ || parent_->active_);
    // What lies below depends on this object only through active_, so an unchanged value ends the
    // walk. Switching a child off under an inactive parent, for example, changes activeSelf_ and
    // calls no hook.
    if (std::exchange(active_, active) == active) return;
    movedInStep_ = 0;
    for (const auto& component : components_) changed.push_back(component.get());
    for (Object* child : children_) child->SpreadActive(changed);
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

int Object::SiblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after the removal: of four siblings three remain, so index 9 becomes 3, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::SetParent(Object* parent) {
    // The local pose is worked out before the move, while the old parent still determines the
    // world pose. With the same parent nothing happens, whereas AttachTo would still move the
    // object to the end of its siblings.
    if (parent != parent_) Relink(parent, parent ? parent->WorldPose().ToInner(WorldPose()) : WorldPose());
}

void Object::AttachTo(Object& parent, const Pose& local) {
    Relink(&parent, local);
}

void Object::Relink(Object* parent, const Pose& local) {
    // A cycle would make Root and the other walks up the tree endless.
    if (parent && parent->IsWithin(*this)) {
        Log::Error("\"{}\" cannot be put below itself", name);
        return;
    }
    auto& roots = World::Get().roots_;
    // Only a root's scene_ counts, and a child's may be out of date. It is read from the old root
    // before unlinking, so that an object moved to the root still goes away with the scene it came
    // from.
    scene_ = Root().scene_;
    std::erase(parent_ ? parent_->children_ : roots, this);
    parent_ = parent;
    (parent_ ? parent_->children_ : roots).push_back(this);

    SetLocalPose(local);
    // Must follow SetLocalPose, so that the change of parent counts as a teleport.
    movedInStep_ = 0;
    // The world pose depends on the new parent even if the local pose is the same as before.
    Invalidate();
    NotifyPlacement(true);
    // Comes last, because it runs hooks, which must find the object fully linked and placed.
    RefreshActive();
}

void Object::NotifyPlacement(bool deep) {
    TellWatchers(&Component::OnPlacementChanged);
    // A layer belongs to one object, but a new parent concerns the whole branch.
    if (!deep) return;
    for (Object* child : children_) child->NotifyPlacement(true);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object* Object::Find(std::string_view childName) const {
    const auto child = std::ranges::find(children_, childName, &Object::name);
    return child == children_.end() ? nullptr : *child;
}

Object* Object::FindDeep(std::string_view descendantName) const {
    for (Object* child : children_) {
        if (child->name == descendantName) return child;
        if (Object* below = child->FindDeep(descendantName)) return below;
    }
    return nullptr;
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
    Component& adopted = *components_.emplace_back(std::move(component));
    adopted.object_ = this;
    if (adopted.watchesTransform_) NoteWatcher(adopted);
    // Also last: it may wake the component, whose hooks need object_. The reference outlasts
    // further additions, as each component has its own allocation.
    World::Get().Admit(adopted);
    return adopted;
}

namespace {

constexpr int kLastWatcherBit = 31;

std::uint32_t WatcherBit(std::size_t index) {
    // Places 0 to 30 have a bit each; place 40, say, shares bit 31 with all others from 31 on.
    return 1u << std::min<std::size_t>(index, kLastWatcherBit);
}

}  // namespace

void Object::NoteWatcher(const Component& component) {
    const auto at = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    watchers_ |= WatcherBit(static_cast<std::size_t>(at - components_.begin()));
}

// The bits go by place, so they have to be rebuilt once a removal has shifted the components.
void Object::RecountWatchers() {
    watchers_ = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->watchesTransform_) watchers_ |= WatcherBit(i);
    }
}

void Object::TellWatchers(void (Component::*hook)()) const {
    // Each round clears the lowest bit set: 0b101 visits place 0, then place 2.
    for (std::uint32_t bits = watchers_; bits != 0; bits &= bits - 1) {
        const auto bit = static_cast<std::size_t>(std::countr_zero(bits));
        const std::size_t end = bit < kLastWatcherBit ? bit + 1 : components_.size();
        for (std::size_t i = bit; i < std::min(end, components_.size()); ++i) {
            Component& component = *components_[i];
            // Needed for the shared last bit, which also covers components that do not watch.
            if (component.watchesTransform_) (component.*hook)();
        }
    }
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", name, TypeName(type)));
}

bool Object::IsAwake(const Component& component) {
    // Awake from creation to destruction, enabled or not. Defined here because Object.h only
    // declares Component.
    return component.created_ && !component.destroyed_;
}

void Object::Send(std::string_view messageName, float value) {
    Notify([&](Component& component) { component.OnMessage({messageName, value}); });
}

}  // namespace Platform
