#pragma once

#include "platform/render/frame/View.h"
#include "platform/render/gl/Framebuffer.h"

namespace Platform::Gl {

/// The depths of a square piece of the world as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    /// Empties it and moves it to reach `reach` metres around `centre`. It moves by whole texels, so that the shadows
    /// of things that stand still keep their edges.
    void Restart(Vec3 centre, float reach, Vec3 toSun);

    /// Makes it what is drawn into, with the state for that.
    void BindForDrawing() const;
    void BindForReading(Unit unit) const;

    /// To its texture space from world positions that count from `origin`.
    Matrix TextureFrom(Vec3 origin) const;

    const View& Seen() const { return view_; }
    int Size() const { return surface_.width; }
    float Reach() const { return reach_; }
    Vec3 Centre() const { return view_.Eye().position; }
    Vec3 ToSun() const { return -view_.Eye().Forward(); }
    float TexelMetres() const { return 2.0f * reach_ / static_cast<float>(Size()); }

private:
    TextureName depths_;
    FramebufferName framebuffer_;
    Surface surface_;
    View view_{Pose{}, 1.0f, 1.0f};
    float reach_ = 0.0f;
};

}  // namespace Platform::Gl
