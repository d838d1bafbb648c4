/*
 * Disables the colliders on creation without destroying them.
 */
#include "core/props/MeshInTrash.h"

#include "platform/physics/Collider.h"

namespace Corvid {

void MeshInTrash::OnCreate() {
    for (MeshCollider* collider : Self().GetAllInChildren<MeshCollider>()) collider->SetEnabled(false);
}

}  // namespace Corvid
