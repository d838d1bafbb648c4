#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Ref.h"

namespace Platform {

/// The live components of one kind, in order of creation, for a subsystem that visits them every frame. Each adds
/// itself in OnEnable and removes itself in OnDisable, also in the middle of a visit.
template <class T>
class LiveList {
public:
    void Add(T& item) { items_.insert(LowerBound(item.Id()), &item); }

    void Remove(const T& item) {
        const auto place = LowerBound(item.Id());
        if (place != items_.end() && *place == &item) items_.erase(place);
    }

    /// For visits that change nothing.
    const std::vector<T*>& Items() const { return items_; }

    /// For visits that call into the game.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::size_t i = 0; i < items_.size();) {
            T* item = items_[i];
            visit(*item);
            const bool unmoved = i < items_.size() && items_[i] == item;
            i = unmoved ? i + 1 : static_cast<std::size_t>(LowerBound(item->Id() + 1) - items_.begin());
        }
    }

private:
    auto LowerBound(std::uint32_t id) {
        return std::ranges::lower_bound(items_, id, {}, [](const T* item) { return item->Id(); });
    }

    std::vector<T*> items_;
};

}  // namespace Platform
