#pragma once

#include <array>
#include <memory>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Platform {

class View;

/// Looks along its object's forward. Live cameras draw every frame: those with a target first, then the others to the
/// screen in order of `depth`. A screen camera that a later one with a backdrop covers completely is skipped.
class Camera : public Component {
public:
    enum class Backdrop { Sky, Color, None };

    /// Sky, sea and skyline: never culled by distance, and never quite lost in the haze.
    static constexpr int kBackLayer = 22;

    float fieldOfView = 60.0f;      ///< Degrees from bottom to top.
    float orthographicSize = 0.0f;  ///< Metres from the middle to the top; 0 for perspective.
    float nearPlane = 0.2f;
    float farPlane = 3000.0f;
    LayerMask cullingMask = kAllLayers;
    std::array<float, kLayerCount> cullDistances{};  ///< Metres for each layer; 0 is as far as `farPlane`.
    Backdrop backdrop = Backdrop::Sky;
    Color backdropColor = kClear;
    TexturePtr target;
    int depth = 0;
    bool gameplay = false;  ///< What it has in view counts as seen, and camera shakes move it.
    bool studio = false;    ///< Lit the same at any hour, without fog or shadows: previews, portraits and maps.

    Camera();
    ~Camera() override;

    /// These four also work while it is disabled.
    Vec2 PixelSize() const;
    bool InView(const Bounds& bounds) const;

    /// What it sees from where it stands. Many ask in a frame, so it is worked out again only once it or its settings
    /// have changed.
    const View& ViewNow() const;

    /// Pixels from the bottom left, and in z the metres in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;

    /// Draws into `target` what it sees at this very moment, live or not. Does nothing when nothing is being drawn.
    void RenderNow();

private:
    /// Everything that a view is made from, bit for bit.
    using Setting = std::array<std::uint32_t, 13>;

    void OnEnable() override;
    void OnDisable() override;

    mutable Setting viewSetting_{};
    mutable std::unique_ptr<View> view_;
};

struct Shake {
    float magnitude = 1.0f;
    float roughness = 4.0f;
    float fadeIn = 0.1f;  ///< Seconds.
    float fadeOut = 0.5f;
};

/// Shakes the picture of the gameplay cameras once. Their transforms stay as they are.
void ShakeCamera(const Shake& shake);

}  // namespace Platform
