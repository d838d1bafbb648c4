/*
 * Runs the engine for one view and turns what it draws into PNG files and printed figures. Frames
 * and Seconds move the game on, while Look and both forms of Frame place one shared camera that is
 * made on first use. Capture draws without moving the game on and gathers the highest counts in
 * `most_`, which Save prints and clears. Measure keeps apart from these and times the drawing
 * inside the engine's own frame.
 */
#include "shots/Stage.h"

#include <fmt/core.h>

#include <chrono>

#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace Shots {
namespace {

constexpr int kFreeCameraDepth = 1000;
constexpr float kSheetFieldOfView = 28.0f;
constexpr float kSheetMargin = 1.08f;
constexpr float kFloorHalfSize = 2000.0f;
constexpr Color kFloorColor = Color::Hex(0xB9BCC2);
constexpr Vec3 kStudioSunEuler{48.0f, 165.0f, 0.0f};

MeshPtr FloorMesh() {
    MeshData floor{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec3 corner : {Vec3{-1, 0, -1}, Vec3{-1, 0, 1}, Vec3{1, 0, 1}, Vec3{1, 0, -1}}) {
        floor.vertices.push_back({.position = corner * kFloorHalfSize, .color = kFloorColor});
    }
    return Mesh::Make(std::move(floor));
}

/// How far back an eye with this rotation must stand to see all of `subject`.
float DistanceToFit(const Bounds& subject, Quat rotation, float aspect) {
    // Shrinking the half height by the margin leaves a border: the subject spans at most 1 / 1.08,
    // or about 93%, of the picture.
    const float halfHeight = std::tan(0.5f * kSheetFieldOfView * kDegToRad) / kSheetMargin;
    float distance = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 signs{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vec3 seen = rotation.Inverse() * Scale(subject.HalfSize(), signs);
        // A corner fits if its offset divided by (distance + seen.z) is at most halfHeight, so
        // nearer corners, with negative z, need more room. With y = 1 and z = -1, halfHeight is
        // about 0.231 and the distance 4.33 + 1 = 5.33. Dividing x by the aspect lets the same
        // limit serve for the width.
        distance = std::max(distance, std::max(std::abs(seen.x) / aspect, std::abs(seen.y)) / halfHeight - seen.z);
    }
    return distance;
}

}  // namespace

Stage::Stage(std::string path, Vec2 size, int quality)
    : engine({.screenSize = size, .probe = FixedNetwork(true)}), path_(std::move(path)) {
    // The level is global and views may raise it, as Studio does, so each stage sets it afresh.
    Graphics::SetQuality(quality);
}

void Stage::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame();
}

void Stage::Seconds(float seconds) {
    // Rounds to whole frames; less than half a frame runs none.
    Frames(RoundToInt(seconds / Engine::kFrameTime));
}

Light& Stage::Studio() {
    // Overrides the level that the stage was given.
    Graphics::SetQuality(Graphics::kQualityLevels - 1);
    Object::Create("Floor").Add<MeshRenderer>(FloorMesh(), MakeMaterial());
    Light& sun = Object::Create("Sun", {kZero, Quat::Euler(kStudioSunEuler)}).Add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = Color::Hex(0xFFF0D0);
    return sun;
}

Camera& Stage::Look(Vec3 from, Vec3 at, float fieldOfView) {
    if (!camera_) {
        // The scene's camera is looked up before the free one exists, since that is marked as
        // gameplay too. Its mask and distances are copied just this once, so the scene must have
        // its camera before the first Look; without one, the free camera keeps its defaults.
        const auto& cameras = RenderSystem::Get().cameras.Items();
        const auto found = std::ranges::find_if(cameras, &Camera::gameplay);
        const Camera* own = found == cameras.end() ? nullptr : *found;
        camera_ = Object::Create("Free camera").Add<Camera>();
        camera_->depth = kFreeCameraDepth;
        camera_->gameplay = true;
        if (own) camera_->cullingMask = own->cullingMask;
        if (own) camera_->cullDistances = own->cullDistances;
    }
    camera_->SetEnabled(true);
    camera_->fieldOfView = fieldOfView;
    camera_->Self().Place(from, Quat::Look(at - from));
    return *camera_;
}

Camera& Stage::Frame(const Bounds& subject, float yaw, float pitch) {
    const Vec2 size = engine.Settings().screenSize;
    // The half turn puts the eye in front: at yaw 0 and pitch 0 the camera looks along -z from a
    // point on the subject's +z side.
    const Quat rotation = Quat::Euler(pitch, yaw + 180.0f, 0.0f);
    const float distance = DistanceToFit(subject, rotation, size.x / size.y);
    Camera& camera = Look(subject.Centre() - rotation * kForward * distance, subject.Centre(), kSheetFieldOfView);
    // Look works out a rotation from the direction alone, which leaves the roll open when looking
    // straight down. This restores the one that the distance was computed for.
    camera.Self().SetRotation(rotation);
    // Grows with the subject, so 0.25 at distance 5. A later Look does not reset it.
    camera.nearPlane = 0.05f * distance;
    return camera;
}

Camera& Stage::Frame(const Object& subject, float yaw, float pitch) {
    Bounds bounds;
    for (const MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
        // The qualified name calls MeshRenderer's own version, even where a derived renderer
        // overrides it.
        bounds.Grow(renderer->MeshRenderer::WorldBounds());
    }
    return Frame(bounds.IsEmpty() ? Bounds::Around(subject.Position(), kOne) : bounds, yaw, pitch);
}

void Stage::DropCamera() {
    // Only switched off; the next Look switches the same camera on again.
    if (camera_) camera_->SetEnabled(false);
}

void Stage::SetSize(int width, int height) {
    engine.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

Bitmap Stage::Capture() {
    Bitmap picture = Painter::Get().Capture();
    const DrawStats& stats = Painter::Get().Stats();
    // The two maxima are independent: captures of 100 triangles in 9 calls and 80 in 12 give 100
    // and 12.
    most_ = {std::max(most_.triangles, stats.triangles), std::max(most_.drawCalls, stats.drawCalls)};
    return picture;
}

void Stage::Save(const Bitmap& picture, std::string_view suffix) {
    const std::string file = fmt::format("{}{}{}.png", path_, suffix.empty() ? "" : "-", suffix);
    picture.Save(file);
    fmt::print("{}: {} triangles, {} draw calls\n", file, most_.triangles, most_.drawCalls);
    most_ = {};
}

void Stage::Measure(int frames, const std::function<void()>& beforeFrame) {
    using Clock = std::chrono::steady_clock;
    Painter& painter = Painter::Get();
    std::vector<double> times;
    // Runs one frame more than asked; frame 0 is drawn but not timed, which keeps first-use costs
    // out of the figures.
    for (int i = 0; i <= frames; ++i) {
        if (beforeFrame) beforeFrame();
        engine.Frame(Engine::kFrameTime, [&] {
            const auto start = Clock::now();
            painter.DrawFrame();
            painter.Finish();
            if (i > 0) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        });
    }
    if (times.empty()) return;
    std::ranges::sort(times);
    // The counts are those of the last frame, not the highest. The typical time is the middle one
    // of the sorted list.
    fmt::print("{}: {} triangles, {} draw calls; drawing takes {:.1f} ms at best, {:.1f} typically, {:.1f} at worst\n",
               path_, painter.Stats().triangles, painter.Stats().drawCalls, times.front(), times[times.size() / 2],
               times.back());
}

}  // namespace Shots
