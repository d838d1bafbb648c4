/*
 * Builds a dome of triangles once, in the constructor, and draws it with the depth test on and
 * depth writes off, so that nearer things already drawn stay in front.
 */
#include "platform/render/passes/SkyPass.h"

namespace Platform::Gl {
namespace {

constexpr std::uint32_t kRings = 18;
constexpr std::uint32_t kSectors = 32;

/// The rings crowd towards the horizon, where the colour changes fastest.
MeshPtr MakeDome() {
    MeshData dome;
    for (std::uint32_t ring = 0; ring <= kRings; ++ring) {
        // Ring 0 lies on the horizon and ring 18 at the zenith: ring 1 is only about 0.5 degrees
        // up, while the last step spans almost 9.
        const float elevation = 90.0f * std::pow(static_cast<float>(ring) / kRings, 1.8f);
        for (std::uint32_t sector = 0; sector < kSectors; ++sector) {
            dome.vertices.push_back(
                {Quat::Euler(-elevation, 360.0f * static_cast<float>(sector) / kSectors, 0.0f) * kForward});
            if (ring == kRings) continue;
            const std::uint32_t here = ring * kSectors + sector;
            // Wraps from sector 31 back to 0, which closes the dome without a second column of
            // vertices.
            const std::uint32_t next = ring * kSectors + (sector + 1) % kSectors;
            dome.indices.insert(dome.indices.end(),
                                {here, here + kSectors, next + kSectors, here, next + kSectors, next});
        }
    }
    return Mesh::Make(std::move(dome));
}

}  // namespace

SkyPass::SkyPass(Device& device) : device_(device), dome_(MakeDome()) {}

void SkyPass::Draw() {
    program_.Use();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Stays off after Draw; glClear obeys this mask too.
    glDepthMask(GL_FALSE);
    device_.Draw(dome_->IndexCount(), device_.Bind(*dome_));
}

}  // namespace Platform::Gl
