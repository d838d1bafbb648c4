#pragma once

#include "core/Prelude.h"

namespace Corvid {

/// Switches off the mesh colliders at and below its object.
class MeshInTrash : public Component {
    void OnCreate() override;
};

}  // namespace Corvid
