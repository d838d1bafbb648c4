#pragma once

#include <span>

#include "content/people/model/Look.h"

namespace Corvid::Content {

enum class Role { Player, Citizen, Police, Swat, Soldier, Gangster, Dancer, Partner };

inline constexpr int kOutfitCount = 4;

/// How the people of a role look. The player's looks are his outfits, and share one figure. Of the dancers, the first
/// two are women and the others men.
std::span<const Look> LooksOf(Role role);

/// `variant` counts round the role's looks.
inline const Look& LookOf(Role role, int variant) {
    return LooksOf(role)[static_cast<std::size_t>(variant) % LooksOf(role).size()];
}

}  // namespace Corvid::Content
