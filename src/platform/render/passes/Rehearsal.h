#pragma once

#include "platform/render/frame/Lighting.h"

namespace Platform::Gl {

/// Adds one invisible thing of every kind to a picture. A driver compiles a shader only when it is first drawn with,
/// and again for each way of blending and sampling, so this is what gets it all done while a scene is loading.
void Rehearse(const RenderSystem& system, DrawList& list, Lighting* lighting);

}  // namespace Platform::Gl
