#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {

/// The scene's navigation mesh, for as long as it is live. Create it before anything that walks.
class NavSurface : public Component {
public:
    /// `baked` comes from BakeNavMesh. Throws Fatal when it is not such data.
    explicit NavSurface(std::string baked);
};

}  // namespace Platform
