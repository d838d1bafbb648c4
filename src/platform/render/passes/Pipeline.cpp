/*
 * Drives a whole frame: cameras with a target first, then those of the screen, then the overlay.
 * Each group of cameras goes into one surface, through a multisampled framebuffer if edges are
 * smoothed, and its first camera may bring the shadow maps up to date before that surface is
 * bound. For each camera a DrawList is collected, lit, prepared and drawn, with the sky and the
 * quads fitted in between the stages of the meshes.
 */
#include "platform/render/passes/Pipeline.h"

#include "platform/render/RenderSystem.h"
#include "platform/render/passes/Rehearsal.h"
#include "platform/time/Time.h"

namespace Platform::Gl {
namespace {

constexpr int kSamples = 4;
constexpr std::size_t kMultisampledKept = 4;
constexpr int kFramesPerSweep = 120;
constexpr float kDecalSlope = -1.0f;
constexpr float kDecalUnits = -4.0f;

/// In the order of drawing, from the last one that covers the whole screen.
std::vector<const Camera*> ScreenCameras(const RenderSystem& system) {
    std::vector<const Camera*> cameras;
    std::ranges::copy_if(system.cameras.Items(), std::back_inserter(cameras),
                         [](const Camera* c) { return !c->target; });
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(),
                                       [](const Camera* c) { return c->backdrop != Camera::Backdrop::None; });
    // base() points one past the camera found, hence the - 1. With backdrops Sky, None, Sky, None
    // in order of depth, only the last two cameras remain; if none covers the screen, all do.
    if (covering != cameras.rend()) cameras.erase(cameras.begin(), covering.base() - 1);
    return cameras;
}

Pose EyeOf(const RenderSystem& system, const Camera& camera) {
    const Pose drawn = camera.Self().DrawnPose();
    // The scale of the camera's object is left out. The shake below is applied in the eye's own
    // frame.
    const Pose eye{drawn.position, drawn.rotation};
    return camera.gameplay ? eye * system.shaker.Offset(Time::Now()) : eye;
}

void Clear(Color color, GLbitfield buffers) {
    // glClear obeys the depth mask, which the later mesh stages leave off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace

Pipeline::Pipeline(bool rehearses) : rehearses_(rehearses) {
    // Every shader multiplies its colour by its opacity, which serves covering and adding alike.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// Forgetting makes the next shadow update draw the whole scenery at once. The flag stays set until
// the end of DrawFrame; a DrawTarget called from elsewhere does not use it up.
void Pipeline::Settle() {
    shadows_.Forget();
    settling_ = true;
}

bool Pipeline::SmoothsEdges(const RenderSystem& system) const {
    return !device.IsSoftware() || kQualityTable[system.quality].smoothsInSoftware;
}

void Pipeline::DrawFrame(RenderSystem& system, const Surface& screen) {
    device.stats = {};
    // The count starts at 0, so the very first frame sweeps.
    if (--framesToSweep_ < 0) {
        device.Sweep();
        // Such as those of the pictures taken while a scene loads.
        multisampled_.erase(std::next(multisampled_.begin(), multisampledUsed_), multisampled_.end());
        multisampledUsed_ = 0;
        framesToSweep_ = kFramesPerSweep;
    }
    system.renderers.Refresh();

    const bool smooth = SmoothsEdges(system);
    for (const Camera* camera : system.cameras.Items()) {
        if (camera->target) DrawTarget(system, *camera, smooth);
    }
    DrawCameras(system, ScreenCameras(system), screen, smooth);
    DrawOverlay(system, screen);
    device.ReturnLetGoPages();
    settling_ = false;
}

void Pipeline::DrawTarget(RenderSystem& system, const Camera& camera, bool smooth) {
    DrawCameras(system, std::array{&camera}, device.SurfaceOf(*camera.target), smooth);
}

void Pipeline::DrawCameras(RenderSystem& system, std::span<const Camera* const> cameras, const Surface& surface,
                           bool smooth) {
    // There is one set of shadow maps, and it goes with the camera that shows the world on the screen.
    const Camera* first = cameras.empty() ? nullptr : cameras.front();
    const Light* sun = system.Sun();
    const bool shadowed = sun && first && !first->target && !first->studio;
    if (shadowed) {
        shadows_.Update(system, *sun, first->Self().DrawnPose());
        const std::pair occasion(sun->Id(), system.quality);
        // The exchange records the new occasion while comparing the old one, so a rehearsal
        // happens once for each change of sun or quality. It must follow Update, which makes the
        // map it draws into.
        rehearsing_ = rehearses_ && std::exchange(rehearsedFor_, occasion) != occasion;
        if (rehearsing_) shadows_.Rehearse(system);
    }

    // Chosen and bound only after the shadow work, which binds framebuffers of its own.
    const Framebuffer* multisampled = smooth && first ? &MultisampledLike(surface) : nullptr;
    (multisampled ? multisampled->Area() : surface).Bind();
    // Without a backdrop the first camera clears only depth, so old colours would show through. A
    // target starts out transparent, the screen black.
    if (!first || first->backdrop == Camera::Backdrop::None) {
        Clear(first && first->target ? kClear : kBlack, GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) DrawCamera(system, *camera, shadowed && camera == first);
    if (multisampled) multisampled->ResolveTo(surface);
}

void Pipeline::DrawCamera(RenderSystem& system, const Camera& camera, bool shadowed) {
    const View view(camera, EyeOf(system, camera));
    Lighting lighting(system, camera, view);
    list_.Begin(view, lighting.Average());
    const float elapsed = settling_ ? kInfinity : Time::RealDelta();
    system.renderers.Collect(list_, kQualityTable[system.quality].detail,
                             shadowed ? std::optional(elapsed) : std::nullopt);
    lighting.GatherLamps(system, list_);
    // This adds meshes and replaces the lamps, so it must precede both the view block and Prepare.
    // `rehearsing_` keeps its value through unshadowed calls, hence the test of both.
    if (shadowed && rehearsing_) Rehearse(system, list_, &lighting);

    ViewBlock block(view, lighting, Time::Now());
    MeshPass::Setup setup{&lighting};
    // Fills in both the block and the setup, so it comes before Upload and Prepare read them.
    if (shadowed) shadows_.Apply(view.Eye().position, block, setup);
    block.Upload(viewBuffer_);
    meshes_.Prepare(list_, setup);

    const bool sky = camera.backdrop == Camera::Backdrop::Sky;
    Clear(sky ? lighting.atmosphere.horizon : camera.backdropColor,
          camera.backdrop == Camera::Backdrop::None ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
    // Set again for each camera, because drawing a shadow map changes the offset.
    glPolygonOffset(kDecalSlope, kDecalUnits);
    meshes_.DrawUpTo(MeshPass::Stage::Solid);
    if (sky && !view.IsOrthographic()) sky_.Draw();
    // Also draws celestial, fading and decal meshes, since asking for the Blended stage includes
    // those before it. Without quads, the call below draws all that is left.
    quads_.Draw(list_, meshes_);
    meshes_.DrawUpTo(MeshPass::Stage::OnTop);
}

void Pipeline::DrawOverlay(const RenderSystem& system, const Surface& screen) {
    screenList_.vertices.clear();
    screenList_.indices.clear();
    screenList_.batches.clear();
    if (system.overlay) system.overlay(screenList_);
    screen.Bind();
    overlay_.Draw(screenList_, {static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

const Framebuffer& Pipeline::MultisampledLike(const Surface& surface) {
    const auto match = std::ranges::find_if(multisampled_, [&](const Framebuffer& f) { return f.Matches(surface); });
    // Those drawn into since the sweep lead the list, so one from beyond them is new to it.
    if (std::distance(multisampled_.begin(), match) >= static_cast<std::ptrdiff_t>(multisampledUsed_)) {
        multisampledUsed_ = std::min(multisampledUsed_ + 1, kMultisampledKept);
    }
    if (match != multisampled_.end()) {
        multisampled_.splice(multisampled_.begin(), multisampled_, match);
    } else {
        if (multisampled_.size() == kMultisampledKept) multisampled_.pop_back();
        multisampled_.emplace_front(surface.width, surface.height, surface.format, kSamples);
    }
    return multisampled_.front();
}

}  // namespace Platform::Gl
