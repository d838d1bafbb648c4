#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/physics/Physics.h"

namespace Corvid {

/// How the chase camera frames the car on whose root this stands.
class CarCameraSettings : public Component {
public:
    float distance = 6.0f;  ///< Metres behind the car's origin.
    float height = 2.4f;    ///< Metres above it.
};

/// Follows the player's car. It stands on the object of its Camera and AudioListener.
class ChaseCamera : public Component {
public:
    Ref<Camera> camera;
    Ref<AudioListener> listener;

    /// Takes over the picture and the sound, gliding there from the player's own camera. Null gives them up.
    void Follow(Object* car);

    /// Looks round the car. The view swings back behind it when left alone.
    void OnDrag(const PointerEvent& pointer);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Begin(const Object& car);
    void Swing(const Pose& car, Vec3 velocity);
    Pose Frame(const Pose& car);
    Pose Glide(Vec3 centre, const Pose& view) const;
    float RoomTowards(Vec3 from, Vec3 to);
    float RoomOutsidePosts(Vec3 from, Vec3 to);
    bool WallBetween(Vec3 from, Vec3 to);
    /// The nearest wide thing on `mask` that a sphere of `radius` meets on its way, or null.
    const RayHit* FirstWall(Vec3 from, Vec3 to, float radius, LayerMask mask);

    Ref<Object> target_;
    float distance_ = 0.0f;
    float height_ = 0.0f;
    Pose start_;          ///< Where the glide began.
    float glide_ = 1.0f;  ///< From 0 to 1.
    float yaw_ = 0.0f;    ///< Degrees, of the line from the camera to the car.
    float yawSpeed_ = 0.0f;
    float pitch_ = 0.0f;  ///< Degrees: the slope of the road, smoothed.
    float level_ = 0.0f;  ///< The car's height, smoothed.
    float pace_ = 0.0f;   ///< From 0 at rest to 1 when fast, smoothed.
    float room_ = 1.0f;   ///< The share of the way out to the camera's place that is free of walls.
    float under_ = 0.0f;  ///< From 0, up at its place, to 1, low under an overhang.
    float orbit_ = 0.0f;  ///< Degrees.
    float sinceDrag_ = 0.0f;
    std::vector<RayHit> hits_;
};

}  // namespace Corvid
