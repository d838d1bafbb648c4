#pragma once

#include "content/missions/Levels.h"

namespace Corvid::Content {

/// The dialogue box, the warning, the choice of a range room, the gunships' bars and the arena's clock. The director
/// has its records by now.
void AddMissionScreens(const Backstage& backstage);

}  // namespace Corvid::Content
