/*
 * A bounding tree over a fixed set of colliders is built in one go, by cutting the run of entries
 * in two wherever searching the halves looks cheapest. Split reorders the entries in place while
 * it appends nodes depth first, so each leaf covers one unbroken run. Build then copies that final
 * order into colliders_ and bounds_, which share their slots. Later removals leave the nodes as
 * they are.
 */
#include "platform/physics/world/SettledTree.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/physics/world/ColliderProxy.h"

namespace Platform {
namespace {

constexpr int kMostInLeaf = 4;
constexpr int kBins = 12;

}  // namespace

// Half the surface area, which is enough for comparing costs: a box of 2 by 3 by 4 gives 6 + 12 +
// 8 = 26.
float SettledTree::AreaOf(const Bounds& bounds) {
    const Vec3 size = bounds.Size();
    return size.x * size.y + size.y * size.z + size.z * size.x;
}

/// Where a run of entries is cut in two, and what searching the two halves is reckoned to cost.
struct SettledTree::Cut {
    // The number of entries in the first half; 0 means no cut.
    std::size_t at = 0;
    float cost = kInfinity;
};

void SettledTree::Build(const std::vector<ColliderProxy*>& colliders) {
    std::vector<Entry> entries;
    for (ColliderProxy* collider : colliders) entries.push_back({collider->placed.bounds, collider});
    nodes_.clear();
    if (!entries.empty()) Split(entries, 0);
    colliders_.clear();
    bounds_.clear();
    for (const auto& [bounds, collider] : entries) {
        // Slots can be given out only now, since Split has moved the entries about.
        collider->slot = static_cast<int>(colliders_.size());
        colliders_.push_back(collider);
        bounds_.push_back(bounds);
    }
}

int SettledTree::Split(std::span<Entry> entries, int offset) {
    const int at = static_cast<int>(nodes_.size());
    Bounds whole;
    for (const Entry& entry : entries) whole.Grow(entry.bounds);
    nodes_.push_back({whole, offset, static_cast<int>(entries.size())});
    const Cut cut = entries.size() > 1 ? BestCut(entries) : Cut{};
    const bool fits = std::ssize(entries) <= kMostInLeaf;
    // Four entries or fewer stay a leaf unless a cut is cheaper: with an area of 10, four cost 40,
    // so a cut at 38 is made and one at 40 is not. Larger runs are always cut.
    if (cut.at == 0 || (fits && cut.cost >= AreaOf(whole) * static_cast<float>(entries.size()))) return at;

    // A count of 0 marks an inner node. Its first half follows directly at the next index, so only
    // the second half's index is stored.
    nodes_[at].count = 0;
    Split(entries.first(cut.at), offset);
    nodes_[at].next = Split(entries.subspan(cut.at), offset + static_cast<int>(cut.at));
    return at;
}

/// Binned by the centres along each axis; and the largest entry on its own, which keeps the ground out of every branch.
SettledTree::Cut SettledTree::BestCut(std::span<Entry> entries) {
    const auto largest = std::ranges::max_element(entries, {}, &Entry::Area);
    Bounds rest;
    for (const Entry& entry : entries) {
        if (&entry != &*largest) rest.Grow(entry.bounds);
    }
    // The cost to beat is that of the largest entry alone against all the rest.
    Cut best{1, AreaOf(largest->bounds) + AreaOf(rest) * static_cast<float>(entries.size() - 1)};
    int bestAxis = -1;
    int bestBin = 0;
    Bounds centres;
    for (const Entry& entry : entries) centres.Grow(entry.bounds.Centre());
    const auto binOf = [&](const Entry& entry, int axis) {
        const float share = (entry.bounds.Centre()[axis] - centres.min[axis]) / (centres.max[axis] - centres.min[axis]);
        // The entry at the far end has a share of 1, which would give bin 12, so it is held to 11.
        return std::min(static_cast<int>(share * kBins), kBins - 1);
    };
    for (int axis = 0; axis < 3; ++axis) {
        // An axis along which the centres hardly differ is skipped, as binOf would divide by
        // nearly zero.
        if (!(centres.max[axis] - centres.min[axis] > 1e-4f)) continue;
        std::array<Bounds, kBins> boxes;
        std::array<int, kBins> counts{};
        for (const Entry& entry : entries) {
            const int bin = binOf(entry, axis);
            boxes[bin].Grow(entry.bounds);
            ++counts[bin];
        }
        std::array<float, kBins> after{};
        Bounds right;
        int rightCount = 0;
        for (int bin = kBins - 1; bin > 0; --bin) {
            right.Grow(boxes[bin]);
            rightCount += counts[bin];
            // The cost of all that lies right of a cut after the bin before this one, summed from
            // the far end so that the next loop needs one pass.
            after[bin - 1] = rightCount ? AreaOf(right) * static_cast<float>(rightCount) : kInfinity;
        }
        Bounds left;
        std::size_t leftCount = 0;
        for (int bin = 0; bin < kBins - 1; ++bin) {
            left.Grow(boxes[bin]);
            leftCount += static_cast<std::size_t>(counts[bin]);
            const float cost = AreaOf(left) * static_cast<float>(leftCount) + after[bin];
            if (leftCount == 0 || leftCount == entries.size() || !(cost < best.cost)) continue;
            best = {leftCount, cost};
            bestAxis = axis;
            bestBin = bin;
        }
    }
    if (bestAxis < 0 && entries.size() > kMostInLeaf) {
        // The centres are all in one place: the larger half goes first, so that the tree stays shallow.
        best.at = entries.size() / 2;
        std::ranges::nth_element(entries, entries.begin() + best.at, std::greater{}, &Entry::Area);
    } else if (bestAxis < 0) {
        // The cut is still at 1 here, so the largest entry has to stand first.
        std::iter_swap(entries.begin(), largest);
    } else {
        // The same binOf as in the count, so exactly best.at entries end up in front.
        std::ranges::partition(entries, [&](const Entry& entry) { return binOf(entry, bestAxis) <= bestBin; });
    }
    return best;
}

// The collider must hold a slot. Its place stays behind as null, so that the other slots and the
// leaves' runs remain valid.
void SettledTree::Drop(ColliderProxy& collider) {
    colliders_[collider.slot] = nullptr;
    collider.slot = -1;
}

}  // namespace Platform
