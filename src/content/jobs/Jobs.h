#pragma once

#include "content/screens/hud/Hud.h"
#include "core/Prelude.h"

namespace Corvid::Content {

/// The job board with its taxi and cargo jobs.
void AddJobBoard(const Hud& hud);

}  // namespace Corvid::Content
