#pragma once

#include <vector>

#include "platform/math/Curve.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Layers.h"

namespace Platform {

/// How the particles of a system are born, move and look.
struct ParticleStyle {
    /// Each particle draws its own value from it.
    struct Spread {
        float least = 0.0f;
        float most = 0.0f;
    };

    struct ColorKey {
        float age = 0.0f;  ///< From 0 at birth to 1.
        Color color;
        float glow = 0.0f;  ///< 0 is lit by the sky, 0.5 shines by itself, and 1 also adds to what is behind.
    };

    enum class Facing {
        Camera,
        Flight,  ///< Towards the camera, with the picture's top ahead.
        Ground,
    };

    // Birth.
    int burst = 0;               ///< Particles at once, when it starts to play.
    float rate = 0.0f;           ///< What the system's `rate` starts as.
    float duration = kInfinity;  ///< Seconds for which the rate holds. Without a rate it ends with its burst.
    float radius = 0.0f;         ///< Metres around the object within which they appear.
    float cone = 0.0f;           ///< Degrees by which they stray from the direction; 180 is everywhere.
    bool upwards = false;        ///< The direction is up, however the object is turned.
    Spread speed;                ///< Metres a second.
    float inherit = 0.0f;        ///< The share of the object's velocity that they get.

    // Life.
    Spread life{1.0f, 1.0f};     ///< Seconds.
    float gravity = 0.0f;        ///< Metres a second squared; below 0 they rise.
    float drag = 0.0f;           ///< Damps velocity by 1 / (1 + drag x dt).
    bool local = false;          ///< They move with the object. Such particles neither fall nor collide.
    LayerMask collidesWith = 0;  ///< Never with anything under their own root.
    float bounce = 0.0f;         ///< The share of speed kept at a hit; at 0 a hit ends them and is reported.

    // Looks.
    Spread size{1.0f, 1.0f};  ///< Metres across.
    Curve growth;             ///< Multiplies the size over the age from 0 to 1; steady when empty.
    std::vector<ColorKey> colors{{}};
    std::vector<Sprite> pictures;  ///< Each particle gets one. All lie on the same texture.
    Facing facing = Facing::Camera;
    float tilt = 180.0f;   ///< Degrees by which a picture may start turned.
    float spin = 0.0f;     ///< Degrees a second at most, either way.
    float length = 1.0f;   ///< Of those that face their flight: times the size.
    float stretch = 0.0f;  ///< And longer by the way that they fly in so many seconds.
    MeshPtr mesh;          ///< Tumbles in place of a picture, scaled by the size.
    MaterialPtr material;
};

}  // namespace Platform
