#pragma once

#include <span>
#include <vector>

#include "platform/math/Bounds.h"

namespace Platform {

class ColliderProxy;

/// A tree of colliders that stay where they are, built in one go. Unlike a tree that grows by insertion it keeps
/// large pieces, such as the ground, near its root, where they do not widen the branches of the small ones.
class SettledTree {
public:
    /// Gives each collider its slot.
    void Build(const std::vector<ColliderProxy*>& colliders);

    /// Its slot stays empty until the next build.
    void Drop(ColliderProxy& collider);

    /// `visit` is given each collider with the bounds that the search tried.
    template <class Test, class Visit>
    void Search(Test& reaches, Visit& visit) const {
        if (!nodes_.empty()) Descend(0, reaches, visit);
    }

    /// Live or dropped.
    const std::vector<ColliderProxy*>& Slots() const { return colliders_; }

private:
    struct Node {
        Bounds bounds;
        int next = 0;   ///< A leaf's first slot, or else the second child; the first follows the node.
        int count = 0;  ///< A leaf's slots; 0 for a branch.
    };

    template <class Test, class Visit>
    void Descend(int at, Test& reaches, Visit& visit) const {
        const Node& node = nodes_[at];
        if (!reaches(node.bounds)) return;
        if (node.count == 0) {
            Descend(at + 1, reaches, visit);
            Descend(node.next, reaches, visit);
            return;
        }
        for (int slot = node.next; slot < node.next + node.count; ++slot) {
            if (colliders_[slot] && reaches(bounds_[slot])) visit(*colliders_[slot], bounds_[slot]);
        }
    }

    struct Entry {
        Bounds bounds;
        ColliderProxy* collider = nullptr;

        float Area() const { return AreaOf(bounds); }
    };
    struct Cut;

    /// Half the surface, which is what the chance of a search entering a box goes by.
    static float AreaOf(const Bounds& bounds);
    int Split(std::span<Entry> entries, int offset);
    static Cut BestCut(std::span<Entry> entries);

    std::vector<Node> nodes_;
    std::vector<ColliderProxy*> colliders_;
    std::vector<Bounds> bounds_;
};

}  // namespace Platform
