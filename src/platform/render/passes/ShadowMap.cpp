/*
 * Holds a depth texture with its framebuffer and an orthographic view along the sunlight. Restart
 * places and empties the map, casters are then drawn between BindForDrawing and the next change of
 * framebuffer, and BindForReading with TextureFrom lets a later picture look it up.
 */
#include "platform/render/passes/ShadowMap.h"

namespace Platform::Gl {
namespace {

/// Metres towards the sun beyond the map's reach from which a tower can still throw a shadow into it.
constexpr float kCasterDepth = 250.0f;

// Positive offsets push the stored depths away from the sun, so that lit surfaces do not shade
// themselves.
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 2.0f;

}  // namespace

ShadowMap::ShadowMap(int size) : surface_{framebuffer_, size, size} {
    glBindTexture(GL_TEXTURE_2D, depths_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a depth comparison, which linear filtering then blends
    // between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    surface_.Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

void ShadowMap::Restart(Vec3 centre, float reach, Vec3 toSun) {
    reach_ = reach;
    const Quat facing = Quat::Look(-toSun);
    // Needs the new `reach_`, from which TexelMetres is worked out. A reach of 36 on 2048 texels
    // makes each about 0.035 metres; a centre at 10.4 texels snaps to 10. Depth along the light is
    // not rounded.
    const Vec3 texels = facing.Inverse() * centre / TexelMetres();
    const Vec3 snapped = Vec3{std::round(texels.x), std::round(texels.y), texels.z} * TexelMetres();
    view_ = View(Pose{facing * snapped, facing}, reach, reach + kCasterDepth);
    BindForDrawing();
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindForDrawing() const {
    surface_.Bind();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
}

void ShadowMap::BindForReading(Unit unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depths_);
    // Back to the usual unit, so that later texture binds do not replace the map.
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
}

Matrix ShadowMap::TextureFrom(Vec3 origin) const {
    Matrix matrix = view_.ClipFrom(origin);
    // Takes clip space from -1..1 to 0..1: -1 * 0.5 + 0.5 = 0. The last row may be treated alike
    // because w is 1 in an orthographic view, and 0.5 + 0.5 keeps it so.
    for (float& entry : matrix) entry *= 0.5f;
    for (int row = 0; row < 4; ++row) matrix[12 + row] += 0.5f;
    return matrix;
}

}  // namespace Platform::Gl
