#pragma once

#include <memory>

#include "platform/base/Current.h"
#include "platform/render/Texture.h"

namespace Platform {

class Camera;
namespace Gl {
class Pipeline;
}

/// What the last frame drew, shadow maps and targets included.
struct DrawStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws what the running engine's RenderSystem holds. It needs a current GL context for as long as it lives, and may
/// outlive many engines.
class Painter : public Current<Painter> {
public:
    /// Whether a picture waits for what in play takes a few frames: the scenery's shadows, and fades.
    enum class Timing { Settled, AsInPlay };

    /// The game compiles every shader in the first frame of a scene or a quality level, so that play never stalls for
    /// one.
    enum class Shaders { Ahead, OnDemand };

    explicit Painter(Shaders shaders = Shaders::OnDemand);
    ~Painter();

    /// Draws all live cameras and the overlay into the window.
    void DrawFrame();

    /// Draws the same into memory.
    Bitmap Capture(Timing timing = Timing::Settled);

    void DrawTarget(const Camera& camera);

    /// What has been drawn into a target, with straight alpha.
    Bitmap Read(const Texture& target);

    /// Returns once everything has really been drawn, for measuring.
    void Finish();

    const DrawStats& Stats() const;

private:
    std::unique_ptr<Gl::Pipeline> pipeline_;
    bool windowHasAlpha_;
};

}  // namespace Platform
