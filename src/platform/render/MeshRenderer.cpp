/*
 * Picks the mesh that suits a distance and hands it to the draw list, followed by a pose for each
 * bone if it is skinned. Bounds are taken from world poses, but drawing uses drawn poses. Until
 * Bind has run, a skinned mesh has no bone poses to send and takes its bounds from its own object.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/base/Log.h"
#include "platform/render/frame/DrawList.h"

namespace Platform {
namespace {

/// Limbs reach beyond the pose in which a mesh was modelled: its bounds grow by this share of their longest side.
constexpr float kLimbReach = 0.25f;

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    if (material && material->celestial) return kEverywhere;
    return mesh->LocalBounds().Placed(Self().WorldPose());
}

bool MeshRenderer::HasSteadyBounds() const {
    // Set and Take can change a dynamic mesh's bounds while its object stands still.
    return mesh && !mesh->IsDynamic();
}

const Mesh* MeshRenderer::MeshAt(float distance) const {
    const Mesh* chosen = mesh.get();
    for (const DetailLevel& level : farther) {
        // The last level reached wins: with levels from 50 and 120, a distance of 130 takes the
        // second. A reached level with no mesh draws nothing.
        if (distance >= level.from) chosen = level.mesh.get();
    }
    return material && chosen && chosen->TriangleCount() > 0 ? chosen : nullptr;
}

void MeshRenderer::Submit(DrawList& list, const Sighting& sighting) const {
    if (const Mesh* drawn = MeshAt(sighting.detailDistance)) {
        list.AddMesh(*drawn, *material, Self().DrawnPose(), sighting);
    }
}

void SkinnedMeshRenderer::Bind(const std::vector<Object*>& bones) {
    // Cleared before the check, so a list that is too long leaves no bones bound.
    bones_.clear();
    if (std::ssize(bones) > kMaxBones) {
        Log::Error("\"{}\" has {} bones; a mesh can have {}", Self().name, bones.size(), kMaxBones);
        return;
    }
    for (Object* bone : bones) bones_.push_back({bone, bone->WorldPose().ToInner(Self().WorldPose())});
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh || bones_.empty() || !bones_.front().object) return MeshRenderer::WorldBounds();
    const BoundBone& root = bones_.front();
    const Bounds rest = mesh->LocalBounds().Placed(root.object->WorldPose() * root.meshInBone);
    if (rest.IsEmpty()) return rest;
    const Vec3 size = rest.Size();
    // A box of 1 x 2 x 0.5 metres gains 0.25 * 2 = 0.5 metres on every side.
    return Bounds::Around(rest.Centre(), rest.HalfSize() + kOne * (kLimbReach * std::max({size.x, size.y, size.z})));
}

void SkinnedMeshRenderer::Submit(DrawList& list, const Sighting& sighting) const {
    const Mesh* drawn = MeshAt(sighting.detailDistance);
    if (!drawn) return;
    const Pose own = Self().DrawnPose();
    list.AddMesh(*drawn, *material, own, sighting);
    // A bone whose object is gone still sends a pose, the renderer's own, so that the bones after
    // it keep their places.
    for (const BoundBone& bone : bones_) list.AddBone(bone.object ? bone.object->DrawnPose() * bone.meshInBone : own);
}

}  // namespace Platform
