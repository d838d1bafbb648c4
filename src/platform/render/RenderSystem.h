#pragma once

#include <functional>

#include "platform/base/Current.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ScreenList.h"
#include "platform/render/frame/RendererIndex.h"
#include "platform/render/frame/Shaker.h"
#include "platform/scene/LiveList.h"

namespace Platform {

/// All that there is to draw. It needs no GL context: the Painter only reads it.
class RenderSystem : public Current<RenderSystem> {
public:
    RendererIndex renderers;
    LiveList<Camera> cameras;
    LiveList<Light> lights;
    Shaker shaker;
    int quality = 0;
    bool fog = false;

    /// Fills an empty list with what lies over the picture, once for every drawn frame.
    std::function<void(ScreenList&)> overlay;

    /// The newest live sun, or null.
    const Light* Sun() const;

    /// Forgets what belonged to the scene that has gone.
    void ResetForScene();
};

}  // namespace Platform
