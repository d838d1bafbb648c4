/*
 * Draws frames, captures and camera targets through one pipeline, and reads pictures back from the
 * GPU. DrawFrame goes to the window, whereas Capture draws into a framebuffer of its own and
 * leaves the window's picture alone. Everything here calls OpenGL, so a context has to be current
 * from construction on.
 */
#include "platform/render/Painter.h"

#include "platform/app/Application.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/passes/Pipeline.h"

namespace Platform {
namespace {

bool WindowHasAlpha() {
    GLint bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

Gl::Surface WindowSurface(bool hasAlpha) {
    const Vec2 size = Application::ScreenSize();
    // Framebuffer 0 is the window's own. Each side is at least 1 pixel, even when the screen
    // reports a size of 0.
    return {0, std::max(RoundToInt(size.x), 1), std::max(RoundToInt(size.y), 1), GLenum(hasAlpha ? GL_RGBA8 : GL_RGB8)};
}

Bitmap ReadPixels(const Gl::Surface& surface) {
    Bitmap bitmap(surface.width, surface.height);
    surface.Bind();
    // Reads from the framebuffer bound just before, bottom row first. Four bytes a pixel keep rows
    // aligned to OpenGL's default of 4, so no padding creeps in.
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

}  // namespace

Painter::Painter(Shaders shaders)
    : pipeline_(std::make_unique<Gl::Pipeline>(shaders == Shaders::Ahead)), windowHasAlpha_(WindowHasAlpha()) {}

Painter::~Painter() = default;

void Painter::DrawFrame() {
    pipeline_->DrawFrame(RenderSystem::Get(), WindowSurface(windowHasAlpha_));
}

Bitmap Painter::Capture(Timing timing) {
    const Gl::Surface window = WindowSurface(windowHasAlpha_);
    const Gl::Framebuffer picture(window.width, window.height, GL_RGBA8, 0);
    if (timing == Timing::Settled) {
        // A frame of its own, so that the figures are those of a frame in play.
        pipeline_->Settle();
        pipeline_->DrawFrame(RenderSystem::Get(), picture.Area());
    }
    pipeline_->DrawFrame(RenderSystem::Get(), picture.Area());
    Bitmap bitmap = ReadPixels(picture.Area());
    // Whatever alpha the drawing left behind, the capture comes out opaque.
    for (Color32& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Painter::DrawTarget(const Camera& camera) {
    RenderSystem& system = RenderSystem::Get();
    system.renderers.Refresh();
    pipeline_->DrawTarget(system, camera, true);
}

Bitmap Painter::Read(const Texture& target) {
    Bitmap bitmap = ReadPixels(pipeline_->device.SurfaceOf(target));
    for (Color32& pixel : bitmap.pixels) {
        const Color color = pixel.ToColor();
        // Alpha 0.5 gives a factor of 2. Pixels with alpha 0 stay as read, which avoids dividing
        // by zero.
        if (color.a > 0.0f) pixel = color.Shaded(1.0f / color.a);
    }
    return bitmap;
}

void Painter::Finish() {
    // Blocks until the GPU has completed all commands issued so far.
    glFinish();
}

const DrawStats& Painter::Stats() const {
    return pipeline_->device.stats;
}

}  // namespace Platform
