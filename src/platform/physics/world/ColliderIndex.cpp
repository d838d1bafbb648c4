#include "platform/physics/world/ColliderIndex.h"

namespace Platform {
namespace {

/// Metres of room round a collider that has moved, so that it seldom has to change its place in the tree.
constexpr float kSlack = 0.5f;
constexpr int kArrivalsToRebuild = 1000;
constexpr int kBottomUpLeaves = 8;

}  // namespace

void ColliderIndex::Put(ColliderProxy& collider) {
    auto volume = btDbvtVolume::FromMM(ToBullet(collider.placed.bounds.min), ToBullet(collider.placed.bounds.max));
    if (collider.leaf) {
        TreeOf(collider).update(collider.leaf, volume, kSlack);
        return;
    }
    collider.group = (collider.owner.IsTrigger() ? 2 : 0) + (collider.body ? 1 : 0);
    collider.leaf = TreeOf(collider).insert(volume, &collider);
    ++trees_[collider.group].arrivals;
}

void ColliderIndex::Remove(ColliderProxy& collider) {
    TreeOf(collider).remove(collider.leaf);
    collider.leaf = nullptr;
    int& arrivals = trees_[collider.group].arrivals;
    arrivals = std::max(arrivals - 1, 0);
}

void ColliderIndex::Balance() {
    for (Tree& tree : trees_) {
        if (tree.arrivals < kArrivalsToRebuild) continue;
        tree.nodes.optimizeTopDown(kBottomUpLeaves);
        tree.arrivals = 0;
    }
}

}  // namespace Platform
