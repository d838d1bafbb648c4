#pragma once

#include "core/Prelude.h"

namespace Corvid {
class GameManager;
}

namespace Corvid::Content {

/// A start point for each chapter of the story, with its dialogue, and the order in which they unlock.
void AddStartPoints(GameManager& hub);

}  // namespace Corvid::Content
