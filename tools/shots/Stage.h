#pragma once

#include <string>
#include <string_view>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Painter.h"
#include "platform/scene/Template.h"

namespace Shots {

using namespace Platform;

/// What a view works with: a fresh engine, a free camera, and the way to the picture files.
class Stage {
public:
    /// `path` is that of the view's picture, without the extension.
    Stage(std::string path, Vec2 size, int quality);

    Engine engine;

    void Frames(int count);
    void Seconds(float seconds);

    /// For model sheets: a plain floor at height 0 under a sun, whose light it gives, and the best quality.
    Light& Studio();

    /// Puts the free camera, which hides all others, somewhere. It sees the layers that the scene's own camera sees,
    /// and as far.
    Camera& Look(Vec3 from, Vec3 at, float fieldOfView = 50.0f);

    /// Puts it where the subject fills the picture, seen from `yaw` degrees round it (0 faces a thing that looks along
    /// +z) and `pitch` degrees above. Set the size first.
    Camera& Frame(const Bounds& subject, float yaw = 35.0f, float pitch = 15.0f);
    Camera& Frame(const Object& subject, float yaw = 35.0f, float pitch = 15.0f);

    /// Gives the screen back to the scene's own cameras.
    void DropCamera();

    /// The screen's size from now on, as for the cells of a sheet.
    void SetSize(int width, int height);

    /// The screen as it would be drawn now. No frame is run.
    Bitmap Capture();

    /// Writes NAME.png, or NAME-suffix.png, and prints the most triangles and draw calls captured for it.
    void Save(const Bitmap& picture, std::string_view suffix = {});
    void Shoot(std::string_view suffix = {}) { Save(Capture(), suffix); }

    /// Runs and draws frames as the game does, and prints how long the drawing took.
    void Measure(int frames, const std::function<void()>& beforeFrame = {});

private:
    std::string path_;
    Ref<Camera> camera_;
    DrawStats most_;
};

}  // namespace Shots
