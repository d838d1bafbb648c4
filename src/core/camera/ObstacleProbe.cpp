/*
 * Sweeps a sphere from the head to the camera and reports how far the camera must come in to clear
 * what it met.
 */
#include "core/camera/ObstacleProbe.h"

#include "core/hub/Layer.h"
#include "platform/physics/Collider.h"

namespace Corvid {

namespace {

constexpr LayerMask kSceneryAndStops = MaskOf(Layer::kScenery, Layer::kCameraStops);

}  // namespace

bool ObstacleProbe::Blocks(const RayHit& hit) {
    return !hit.collider->IsTrigger() || hit.collider->Self().Layer() == Layer::kCameraStops;
}

float ObstacleProbe::PullIn(Vec3 head, Vec3 camera, float radius, const Object& subject, bool all) {
    const LayerMask mask = all ? kSceneryAndStops | MaskOf(Layer::kPeople, Layer::kVehicles) : kSceneryAndStops;
    Physics::SphereCastAll(head, radius, camera - head, Distance(head, camera), hits_, mask, Triggers::Hit);
    float pullIn = 0.0f;
    // The farthest hit from the camera wins, since that brings it in front of every obstacle: hits
    // 1 and 2.5 metres away give 2.5. The subject's own colliders are skipped, or he would block
    // his own view.
    for (const RayHit& hit : hits_) {
        if (Blocks(hit) && !hit.collider->Self().IsWithin(subject))
            pullIn = std::max(pullIn, Distance(camera, hit.point));
    }
    return pullIn;
}

}  // namespace Corvid
