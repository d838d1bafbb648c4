#pragma once

#include "platform/physics/world/BodyProxy.h"
#include "platform/physics/world/ColliderProxy.h"

namespace Platform {

/// Two colliders that touch. Pairs sort by when their colliders entered the world, so hooks come in a fixed order.
struct ContactPair {
    ContactPair(const ColliderProxy& one, const ColliderProxy& other)
        : key(KeyOf(one, other)),
          first((one.serial < other.serial ? one : other).owner),
          second((one.serial < other.serial ? other : one).owner) {}

    /// False once either collider has left the world, even if it has come back since.
    bool IsCurrent() const {
        return first && second && key == KeyOf(ColliderProxy::Of(*first), ColliderProxy::Of(*second));
    }

    static std::uint64_t KeyOf(const ColliderProxy& a, const ColliderProxy& b) {
        return std::uint64_t{std::min(a.serial, b.serial)} << 32 | std::max(a.serial, b.serial);
    }

    std::uint64_t key;
    Ref<Collider> first;
    Ref<Collider> second;
};

/// Calls `hook` with the components of the collider's object and of its body's object.
template <class Call>
void NotifyOwners(const Collider& collider, Call&& hook) {
    const BodyProxy* body = ColliderProxy::Of(collider).body;
    Object* bodyObject = body ? &body->owner.Self() : nullptr;
    collider.Self().Notify(hook);
    if (bodyObject && bodyObject != &collider.Self()) bodyObject->Notify(hook);
}

enum class Phase { Enter, Stay, Exit };

/// Compares two sorted lists of pairs and reports each. A pair that enters also stays in the same step.
template <class Pair, class Report>
void ReportChanges(const std::vector<Pair>& before, const std::vector<Pair>& now, Report&& report) {
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::binary_search(pairs, pair.key, {}, &ContactPair::key);
    };
    // Exits come first, so that stepping from one thing onto another ends with the news of the second.
    for (const Pair& pair : before) {
        if (!holds(now, pair) && pair.IsCurrent()) report(pair, Phase::Exit);
    }
    for (const Pair& pair : now) {
        if (!holds(before, pair) && pair.IsCurrent()) report(pair, Phase::Enter);
        if (pair.IsCurrent()) report(pair, Phase::Stay);
    }
}

}  // namespace Platform
