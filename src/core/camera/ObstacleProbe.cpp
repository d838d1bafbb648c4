#include "core/camera/ObstacleProbe.h"

#include "core/hub/Layer.h"
#include "platform/physics/Collider.h"

namespace Corvid {

float ObstacleProbe::PullIn(Vec3 head, Vec3 camera, float radius, const Object& subject, bool all) {
    Physics::SphereCastAll(head, radius, camera - head, Distance(head, camera), hits_,
                           all ? MaskOf(Layer::kScenery, Layer::kPeople, Layer::kVehicles) : MaskOf(Layer::kScenery));
    float pullIn = 0.0f;
    for (const RayHit& hit : hits_) {
        if (!hit.collider->Self().IsWithin(subject)) pullIn = std::max(pullIn, Distance(camera, hit.point));
    }
    return pullIn;
}

}  // namespace Corvid
