/*
 * Keeps the list of touching trigger pairs up to date from step to step and tells both sides of a
 * pair what changed. NoteMoved queues colliders, Gather rebuilds the list from the queue and the
 * last one, and Report then compares the two lists. Report's calls into the game may queue more
 * colliders, which leaves both lists alone.
 */
#include "platform/physics/world/TriggerTracker.h"

#include "platform/physics/world/PhysicsWorld.h"

namespace Platform {
namespace {

void Tell(const Collider& collider, Collider& other, Phase phase) {
    NotifyOwners(collider, [&](Component& component) {
        if (phase == Phase::Enter) component.OnTriggerEnter(other);
        if (phase == Phase::Stay && component.Wants(Hook::TriggerStay)) component.OnTriggerStay(other);
        if (phase == Phase::Exit) component.OnTriggerExit(other);
    });
}

bool HasMoved(const Ref<Collider>& collider) {
    return ColliderProxy::Of(*collider).awaitsTriggerTest;
}

}  // namespace

void TriggerTracker::NoteMoved(ColliderProxy& collider) {
    // The flag means "already queued", so a collider that moves repeatedly between two gathers is
    // tested once.
    if (!std::exchange(collider.awaitsTriggerTest, true)) moved_.emplace_back(collider.owner);
}

void TriggerTracker::Gather() {
    before_.swap(now_);
    now_.clear();
    for (const ContactPair& pair : before_) {
        // Pairs with a moved side are left out, and return only if GatherAround finds them again.
        // The flags must therefore still be set here.
        if (pair.IsCurrent() && !HasMoved(pair.first) && !HasMoved(pair.second)) now_.push_back(pair);
    }
    for (const Ref<Collider>& collider : moved_) {
        if (!collider) continue;
        ColliderProxy& proxy = ColliderProxy::Of(*collider);
        // Cleared one at a time, so that of two moved colliders just the later one finds the pair.
        // A collider that is no longer indexed loses its pairs.
        proxy.awaitsTriggerTest = false;
        if (proxy.IsIndexed()) GatherAround(proxy);
    }
    moved_.clear();
    std::ranges::sort(now_, {}, &ContactPair::key);
}

void TriggerTracker::GatherAround(const ColliderProxy& collider) {
    const PhysicsWorld& world = PhysicsWorld::Get();
    // One side must be a trigger and one must have a body, so a solid without a body looks only
    // for triggers on bodies.
    const auto groups = (collider.owner.IsTrigger() ? ColliderIndex::kAll : ColliderIndex::kTriggers) &
                        (collider.body ? ColliderIndex::kAll : ColliderIndex::kOnBodies);
    const LayerMask layers = world.dynamics.LayersMeeting(collider.layer);
    world.index.ForEachNear(collider.placed.bounds, groups, [&](const ColliderProxy& other) {
        // A pair with two moved sides is found when the second has its turn.
        if (other.awaitsTriggerTest || other.body == collider.body || !Includes(layers, other.layer)) return;
        if (Touch(collider.placed, other.placed)) now_.emplace_back(collider, other);
    });
}

void TriggerTracker::Report() const {
    ReportChanges(before_, now_, [](const ContactPair& pair, Phase phase) {
        Tell(*pair.first, *pair.second, phase);
        Tell(*pair.second, *pair.first, phase);
    });
}

}  // namespace Platform
