/*
 * Fills the uniform block that the shaders share from a view and its lighting, then uploads it
 * whole to binding point 0. Positions in it count from the eye, so geometry must be given relative
 * to the eye too.
 */
#include "platform/render/gl/ViewBlock.h"

namespace Platform::Gl {

ViewBlock::ViewBlock(const View& view) : clip(view.ClipFrom(view.Eye().position)) {}

ViewBlock::ViewBlock(const View& view, const Lighting& lighting, float seconds) : ViewBlock(view) {
    const Vec3 origin = view.Eye().position;
    eye = {origin.x, origin.y, origin.z, seconds};
    toSun = {lighting.toSun.x, lighting.toSun.y, lighting.toSun.z};
    sunlight = lighting.sunlight;
    shade = lighting.atmosphere.shade;
    bounce = lighting.atmosphere.bounce;
    zenith = lighting.atmosphere.zenith;
    horizon = lighting.atmosphere.horizon;
    glare = lighting.atmosphere.glare;
    // Stored as an inverse square: a haze distance of 200 metres gives 0.000025.
    air = {1.0f / Square(lighting.hazeDistance), lighting.thickFog ? 1.0f : 0.0f};

    for (std::size_t i = 0; i < lighting.lamps.size(); ++i) {
        const Lighting::Lamp& lamp = lighting.lamps[i];
        // Lamps are laid out by axis, with the x of all lamps in the first vector. Slots without a
        // lamp keep their zeros and clear colour.
        for (int axis = 0; axis < 3; ++axis) lampPositions[axis][i] = lamp.position[axis] - origin[axis];
        lampReach[i] = 1.0f / Square(lamp.range);
        lampColors[i] = lamp.color;
    }
}

void ViewBlock::Upload(const BufferName& buffer) const {
    // The struct's bytes go to GL as they are, so the order and padding of its fields must match
    // the block in view.glsl.
    Fill(GL_UNIFORM_BUFFER, buffer, std::span(this, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, buffer);
}

}  // namespace Platform::Gl
