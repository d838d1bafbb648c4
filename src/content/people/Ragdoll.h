#pragma once

#include "core/character/StatesManager.h"

namespace Corvid::Content {

/// Gives the bones of the character's animator bodies, colliders and joints, limp only once he dies, and tells him of
/// them. The bones must be at rest.
void BuildRagdoll(StatesManager& character);

}  // namespace Corvid::Content
