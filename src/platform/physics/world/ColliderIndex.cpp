/*
 * Keeps each group's colliders in two trees: a settled one, built in one go, and one that grows by
 * single insertions. An indexed collider is in just one of them: a slot of 0 or more marks the
 * first, a leaf the second. Put and Remove keep those marks true, and Balance moves static
 * arrivals over in bulk.
 */
#include "platform/physics/world/ColliderIndex.h"

namespace Platform {
namespace {

/// Metres of room round a collider that has moved, so that it seldom has to change its place in the tree.
constexpr float kSlack = 0.5f;
constexpr int kArrivalsToRebuild = 1000;
constexpr int kArrivalsToSettle = 64;
constexpr int kBottomUpLeaves = 8;

bool IsStatic(ColliderIndex::Groups group) {
    return ((1u << group) & ColliderIndex::kOnBodies) == 0;
}

}  // namespace

void ColliderIndex::Put(ColliderProxy& collider) {
    auto volume = btDbvtVolume::FromMM(ToBullet(collider.placed.bounds.min), ToBullet(collider.placed.bounds.max));
    if (collider.leaf) {
        // Bullet leaves the node alone while the new bounds still fit in its old ones, and
        // otherwise widens them by the slack.
        TreeOf(collider).nodes.update(collider.leaf, volume, kSlack);
        return;
    }
    if (collider.slot >= 0) {
        TreeOf(collider).settled.Drop(collider);
        // Having moved once, it is kept out of the settled tree until it is removed and put in
        // anew.
        collider.restless = true;
    } else {
        // The number of the group's bit in Groups: a trigger on a body gives 2 + 1 = 3, and 1 << 3
        // is kBodyTriggers. TreeOf relies on it until the collider is removed.
        collider.group = (collider.owner.IsTrigger() ? 2 : 0) + (collider.body ? 1 : 0);
        collider.restless = false;
    }
    Grow(collider, volume);
}

void ColliderIndex::Grow(ColliderProxy& collider, const btDbvtVolume& volume) {
    Tree& tree = TreeOf(collider);
    collider.leaf = tree.nodes.insert(volume, &collider);
    ++tree.arrivals;
}

void ColliderIndex::Remove(ColliderProxy& collider) {
    Tree& tree = TreeOf(collider);
    if (collider.slot >= 0) {
        tree.settled.Drop(collider);
        return;
    }
    tree.nodes.remove(collider.leaf);
    collider.leaf = nullptr;
    // Those that leave may have come before the last rebuild, when the count began again at 0.
    tree.arrivals = std::max(tree.arrivals - 1, 0);
}

void ColliderIndex::Balance() {
    for (std::size_t group = 0; group < trees_.size(); ++group) {
        Tree& tree = trees_[group];
        if (IsStatic(static_cast<Groups>(group)) && tree.arrivals >= kArrivalsToSettle) {
            Settle(tree);
        } else if (tree.arrivals >= kArrivalsToRebuild) {
            tree.nodes.optimizeTopDown(kBottomUpLeaves);
        } else {
            continue;
        }
        tree.arrivals = 0;
    }
}

/// Those that have moved since they were last settled stay in the growing tree.
void ColliderIndex::Settle(Tree& tree) {
    std::vector<ColliderProxy*> settling;
    std::ranges::copy_if(tree.settled.Slots(), std::back_inserter(settling), [](auto* c) { return c != nullptr; });
    std::vector<ColliderProxy*> restless;
    const auto everywhere = [](const Bounds&) { return true; };
    const auto sort = [&](ColliderProxy& collider, const Bounds&) {
        // Clearing the tree below frees its nodes, so no collider may keep pointing at one.
        collider.leaf = nullptr;
        (collider.restless ? restless : settling).push_back(&collider);
    };
    if (tree.nodes.m_root) Descend(*tree.nodes.m_root, everywhere, sort);
    tree.nodes.clear();
    tree.settled.Build(settling);
    for (ColliderProxy* collider : restless) {
        const Bounds& bounds = collider->placed.bounds;
        collider->leaf = tree.nodes.insert(btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max)), collider);
    }
}

}  // namespace Platform
