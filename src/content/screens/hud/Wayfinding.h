#pragma once

#include "core/Prelude.h"

namespace Corvid {
class Minimap;
}

namespace Corvid::Content {

/// The island's picture, the icons over it and the camera that films both. Its `map` is still to be set.
Minimap& AddMinimap(Object& player, Camera& camera, Camera& chaseCamera);
/// Gives `place` a save point's icon, which shows for as long as `place` is active.
void MarkSavePoint(Minimap& minimap, Object& place);
/// Sees the whole island, from an inactive object.
Camera& AddBigMapCamera();

void AddNavigationArrow(Camera& camera, Camera& chaseCamera, Object& meter);

}  // namespace Corvid::Content
