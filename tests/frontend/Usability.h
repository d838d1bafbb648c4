#pragma once

#include <string_view>

namespace Corvid {

/// Holds the active panel of that name, at 4:3, 16:9 and 21:9, to what every screen owes the player: no text that is
/// clipped or overlaps, and no button that is small, covered or bound to nothing.
void ExpectUsable(std::string_view panelName);

}  // namespace Corvid
