#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>

#include "platform/physics/world/ColliderProxy.h"
#include "platform/physics/world/SettledTree.h"

namespace Platform {

/// Finds live colliders by place, for queries and triggers. Unlike Bullet's broadphase it knows each collider of a
/// body.
class ColliderIndex {
public:
    /// Colliders are kept in four groups, so that a search skips at once those that it has no use for.
    using Groups = unsigned;
    static constexpr Groups kStaticSolids = 1;
    static constexpr Groups kBodySolids = 2;
    static constexpr Groups kStaticTriggers = 4;
    static constexpr Groups kBodyTriggers = 8;
    static constexpr Groups kSolids = kStaticSolids | kBodySolids;
    static constexpr Groups kTriggers = kStaticTriggers | kBodyTriggers;
    static constexpr Groups kOnBodies = kBodySolids | kBodyTriggers;
    static constexpr Groups kAll = kSolids | kTriggers;

    /// Adds the collider, or follows it to its new bounds.
    void Put(ColliderProxy& collider);
    void Remove(ColliderProxy& collider);

    /// Rebuilds the trees that have taken in many colliders, as they do when a scene wakes.
    void Balance();

    /// Visits the colliders whose bounds, and those of the branches above them, pass `reaches`.
    template <class Test, class Visit>
    void Search(Groups groups, Test&& reaches, Visit&& visit) const {
        SearchLeaves(groups, reaches, [&](ColliderProxy& collider, const Bounds&) { visit(collider); });
    }

    /// A collider that a search came to, with the bounds that it tried there: they may be wider than its own.
    struct Leaf {
        ColliderProxy* collider;
        Bounds bounds;
    };

    /// As Search, giving each collider's Leaf. Searching once for all that lies in a box, and then trying what was
    /// found, visits the same colliders in the same order as a search within that box would.
    template <class Test, class Visit>
    void SearchLeaves(Groups groups, Test&& reaches, Visit&& visit) const {
        for (std::size_t group = 0; group < trees_.size(); ++group) {
            if (!(groups >> group & 1u)) continue;
            const Tree& tree = trees_[group];
            tree.settled.Search(reaches, visit);
            if (tree.nodes.m_root) Descend(*tree.nodes.m_root, reaches, visit);
        }
    }

    template <class Visit>
    void ForEachNear(const Bounds& bounds, Groups groups, Visit&& visit) const {
        Search(
            groups, [&](const Bounds& branch) { return branch.Overlaps(bounds); }, visit);
    }

private:
    /// Static colliders are settled once many have come; those that arrive later, or move, and bodies' colliders, are
    /// kept in a tree that grows.
    struct Tree {
        btDbvt nodes;
        SettledTree settled;
        int arrivals = 0;  ///< Since it was last rebuilt.
    };

    void Settle(Tree& tree);
    void Grow(ColliderProxy& collider, const btDbvtVolume& volume);

    template <class Test, class Visit>
    static void Descend(const btDbvtNode& node, Test& reaches, Visit& visit) {
        const Bounds bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())};
        if (!reaches(bounds)) return;
        if (node.isleaf()) return visit(*static_cast<ColliderProxy*>(node.data), bounds);
        Descend(*node.childs[0], reaches, visit);
        Descend(*node.childs[1], reaches, visit);
    }

    Tree& TreeOf(const ColliderProxy& collider) { return trees_[collider.group]; }

    std::array<Tree, 4> trees_;
};

}  // namespace Platform
