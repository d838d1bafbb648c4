#pragma once

#include <functional>
#include <iterator>

#include "platform/math/Rng.h"

namespace Corvid::Soak {

/// One of `items`, which must not be empty, each as likely as `weightOf` says.
const auto& PickWeighted(Platform::Rng& rng, const auto& items, const auto& weightOf) {
    float total = 0.0f;
    for (const auto& item : items) total += std::invoke(weightOf, item);
    float left = rng.Range(0.0f, total);
    for (const auto& item : items) {
        left -= std::invoke(weightOf, item);
        if (left < 0.0f) return item;
    }
    return *std::rbegin(items);
}

}  // namespace Corvid::Soak
