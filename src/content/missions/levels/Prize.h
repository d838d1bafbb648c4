#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace Corvid::Content {

/// Makes `root` something that lies waiting to be taken: a trigger of radius `reach`, in which `model`, about a metre
/// tall for each 1.5 m of that, turns over a beacon.
void MakePrize(Object& root, const Template& model, float reach, Color color);

}  // namespace Corvid::Content
