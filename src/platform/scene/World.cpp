/*
 * Runs the life of components, from admission through their hooks to destruction. Refresh creates
 * and enables them, RunStarts gives them OnStart, and RunPass calls their recurring hooks in order
 * of creation. Doomed components are first retired, with their last hooks, and later freed. Since
 * hooks can add work at any of these points, new entries go to a list other than the one being
 * walked.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/Scheduler.h"
#include "platform/time/Clock.h"

namespace Platform {
namespace {

constexpr Hook kPasses[] = {Hook::Frame, Hook::LateFrame, Hook::Step};

bool CreatedEarlier(const Ref<Component>& a, const Ref<Component>& b) {
    return a->Id() < b->Id();
}

void DropEmpty(Refs<Component>& components) {
    std::erase_if(components, [](const auto& component) { return !component; });
}

// Empty references go first, because the comparison dereferences them and would throw. The members
// are already in order, so just the arrivals are sorted before the merge: members 2, 5, 9 and
// arrivals 7, 3 give 2, 3, 5, 7, 9.
void MergeInOrder(Refs<Component>& members, Refs<Component>& arrivals) {
    DropEmpty(members);
    DropEmpty(arrivals);
    std::ranges::sort(arrivals, CreatedEarlier);
    const auto middle = members.insert(members.end(), arrivals.begin(), arrivals.end());
    std::inplace_merge(members.begin(), middle, members.end(), CreatedEarlier);
    arrivals.clear();
}

}  // namespace

World::World() {
    // Ids start again with each World, while slots and generations carry on, so Refs from before
    // stay empty.
    Referable::nextId_ = 1;
}

World::~World() = default;

std::vector<Object*> World::Roots() const {
    std::vector<Object*> roots;
    for (Object* root : roots_) {
        // Roots of a scene under construction are left out, except while one of its own stages
        // runs and it is the active scene.
        if (root->scene_ != heldScene || heldScene == activeScene) roots.push_back(root);
    }
    return roots;
}

void World::Admit(Component& component) {
    if (wiringDepth_ > 0) {
        unwired_.emplace_back(component);
    } else {
        component.wired_ = true;
        Refresh(component);
    }
}

void World::CloseWiring() {
    // The list is taken out before waking, as a hook may open another Wiring and fill it again.
    if (--wiringDepth_ == 0) Wake(std::exchange(unwired_, {}));
}

void World::SuspendWiring(Refs<Component>& asleep) {
    --wiringDepth_;
    asleep.insert(asleep.end(), unwired_.begin(), unwired_.end());
    unwired_.clear();
}

void World::Wake(const Refs<Component>& asleep) {
    // All are marked before the first hook runs, so that a Refresh of a later component, reached
    // from an earlier one's hook, is not turned away.
    for (const auto& component : asleep) {
        if (component) component->wired_ = true;
    }
    for (const auto& component : asleep) {
        if (component) Refresh(*component);
    }
}

/// Brings a component's hooks in line with its flags. Any hook may change those flags again.
void World::Refresh(Component& component) {
    if (!component.wired_ || component.destroyed_) return;
    const Object& object = component.Self();
    // An inactive object stops the routines and puts off OnCreate. A component that is merely
    // disabled still gets OnCreate and keeps its routines.
    if (!object.IsActive()) {
        component.StopAllRoutines();
    } else if (!std::exchange(component.created_, true)) {
        Guard(component, [&] { component.OnCreate(); });
    }

    // Read after OnCreate, which may have changed the flags. live_ is stored before the next hook,
    // so a nested Refresh compares against the new state and does not repeat the hook.
    const bool live = component.enabled_ && object.IsActive();
    if (std::exchange(component.live_, live) == live) return;
    if (live) Enlist(component);
    Guard(component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void World::Enlist(Component& component) {
    // RunStarts calls Enlist again after OnStart, and the component then joins its passes.
    if (!component.started_) {
        unstarted_.emplace_back(component);
        return;
    }
    for (const Hook pass : kPasses) {
        // The bit prevents a second entry when a component is disabled and enabled again before
        // the pass has dropped it.
        if (!component.Wants(pass) || (component.listedIn_ & BitOf(pass))) continue;
        component.listedIn_ |= BitOf(pass);
        passes_[static_cast<int>(pass)].arrivals.emplace_back(component);
    }
}

void World::RunStarts() {
    // An OnStart may bring in more components, so this goes round until none is waiting.
    while (!unstarted_.empty()) {
        Refs<Component> due;
        MergeInOrder(due, unstarted_);
        for (const auto& component : due) {
            // One that was disabled meanwhile keeps started_ false and queues again when next
            // enabled. One queued twice starts once.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            Guard(*component, [&] { component->OnStart(); });
            Enlist(*component);
        }
    }
}

void World::RunPass(Hook pass) {
    RunStarts();
    auto& [members, arrivals] = passes_[static_cast<int>(pass)];
    if (!arrivals.empty()) MergeInOrder(members, arrivals);

    const auto hook =
        pass == Hook::Frame ? &Component::OnFrame : (pass == Hook::Step ? &Component::OnStep : &Component::OnLateFrame);
    std::erase_if(members, [&](const Ref<Component>& member) {
        Component* component = member.Get();
        if (!component) return true;
        if (component->live_ && component->Wants(pass)) return false;
        // Clearing the bit lets Enlist add the component again later.
        component->listedIn_ &= static_cast<HookBits>(~BitOf(pass));
        return true;
    });
    for (const auto& member : members) {
        Component& component = *member;
        // An earlier hook in this pass may have disabled it. One enabled here goes to arrivals and
        // waits for the next run of the pass.
        if (component.live_) Guard(component, [&] { (component.*hook)(); });
    }
}

void World::DestroyDue() {
    const double now = Clock::Get().Game();
    std::erase_if(fuses_, [now](const Fuse& fuse) {
        if (fuse.object && fuse.gameTime <= now) fuse.object->Destroy();
        // A fuse also goes when its object was doomed or freed by other means.
        return !fuse.object || fuse.object->doomed_;
    });
    DestroyDoomed();
}

void World::Unload(const std::function<bool(int scene)>& goes) {
    unloading_ = true;
    // A hook may create or release objects on the way out, so go round until none is left.
    do {
        // Frees what the round before doomed, so the loop ends after a round that finds no more
        // matching roots.
        DestroyDoomed();
        for (Object* root : roots_) {
            if (goes(root->scene_)) root->Destroy();
        }
    } while (!doomedObjects_.empty());
    unloading_ = false;
}

/// Every OnDisable and OnDestroy runs before anything is freed.
void World::DestroyDoomed() {
    Refs<Object> deadObjects;
    Refs<Component> deadComponents;
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        const auto objects = std::exchange(doomedObjects_, {});
        const auto components = std::exchange(doomedComponents_, {});
        for (const auto& component : components) Retire(*component);
        // All doomed objects are turned off before any tree among them is retired, so an OnDestroy
        // finds the others already inactive.
        for (const auto& object : objects) object->SetActive(false);
        for (const auto& object : objects) {
            for (Component* component : object->GetAllInChildren<Component>(Search::All)) Retire(*component);
        }
        deadObjects.insert(deadObjects.end(), objects.begin(), objects.end());
        deadComponents.insert(deadComponents.end(), components.begin(), components.end());
    }

    // Retire has ended these routines. Their frames go while the components that their locals may
    // refer to still exist.
    Scheduler::Get().Sweep();
    // Components go before objects, because freeing one reaches into the object that owns it.
    for (const auto& component : deadComponents) Free(*component);
    for (const auto& object : deadObjects) {
        if (object) Free(*object);
    }
}

void World::Retire(Component& component) {
    if (component.destroyed_) return;
    component.doomed_ = true;
    component.SetEnabled(false);
    // Set after the disabling, which still needs Refresh to act, and before OnDestroy, so that
    // nothing done there can enable the component again.
    component.destroyed_ = true;
    if (component.created_) Guard(component, [&] { component.OnDestroy(); });
    // Comes last to catch routines started by OnDestroy as well.
    component.StopAllRoutines();
}

void World::Free(Component& component) {
    Object& object = component.Self();
    std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == &component; });
    object.RecountWatchers();
}

void World::Free(Object& object) {
    // Unlinked before the delete, so that neither the parent nor roots_ keeps a dangling pointer.
    std::erase(object.parent_ ? object.parent_->children_ : roots_, &object);
    delete &object;
}

}  // namespace Platform
