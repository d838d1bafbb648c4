#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {

class NavMesh;

/// The scene's navigation mesh, for as long as it is live. Create it before anything that walks.
class NavSurface : public Component {
public:
    /// `baked` comes from BakeNavMesh. Throws Fatal when it is not such data.
    explicit NavSurface(std::string baked);
    ~NavSurface() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace Platform
