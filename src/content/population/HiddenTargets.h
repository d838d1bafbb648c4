#pragma once

#include "core/Prelude.h"

namespace Corvid::Content {

/// The golden crows that are hidden about the island, to be shot.
void AddHiddenTargets();

void BuildGoldenCrow(Object& root);

}  // namespace Corvid::Content
