/*
 * Gives tests a scene that is really drawn offscreen, and the means to ask what colour it shows at
 * a point of the world. A test places cards, calls `Seen` to draw and sample a picture, and
 * compares the result with `Looks`. The window, the engine's screen and the sampling share
 * `kSize`, so that a projected point and the pixel read for it agree.
 */
#pragma once

#include "platform/app/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "support/EngineTest.h"

namespace Platform {

inline constexpr Color kRed{1.0f, 0.0f, 0.0f};
inline constexpr Color kGreen{0.0f, 1.0f, 0.0f};
inline constexpr Color kBlue{0.0f, 0.0f, 1.0f};

/// A square of side 2 in the x-y plane that faces -z.
inline MeshData CardData(Vertex paint = {}) {
    MeshData data{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        // Maps uv from 0..1 to -1..1. Position, normal and uv are overwritten for each corner,
        // while the rest of `paint` goes to all four unchanged.
        paint.position = {uv.x * 2.0f - 1.0f, uv.y * 2.0f - 1.0f, 0.0f};
        paint.normal = -kForward;
        paint.uv = uv;
        data.vertices.push_back(paint);
    }
    return data;
}

inline testing::AssertionResult Looks(Color seen, Color wanted, float tolerance = 0.02f) {
    const Vec3 gap{seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b};
    // The distance in colour and the gap in alpha are each held to the tolerance. A miss of 0.01
    // in all three channels has a length of 0.017 and passes at 0.02.
    if (std::max(gap.Length(), std::abs(seen.a - wanted.a)) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << seen.r << ", " << seen.g << ", " << seen.b << ", " << seen.a;
}

/// Really draws, with a camera at the origin that looks along +z at black.
class PictureTest : public EngineTest {
protected:
    static constexpr Vec2 kSize{160.0f, 120.0f};

    PictureTest() {
        engine.SetScreenSize(kSize);
        camera.backdrop = Camera::Backdrop::Color;
        camera.backdropColor = kBlack;
        camera.gameplay = true;
    }

    MeshRenderer& Card(Vec3 position, Material material, float scale = 1.0f) {
        return Object::Create("Card", {position, {}, kOne * scale})
            .Add<MeshRenderer>(card, MakeMaterial(std::move(material)));
    }

    MeshRenderer& Card(Vec3 position, Color color, float scale = 1.0f) {
        // Unlit, so that a test can expect the very colour it gave, whatever lights there are.
        return Card(position, {.color = color, .lit = false}, scale);
    }

    /// The colour of the pixel that shows a point of the world.
    Color Seen(Vec3 point, Painter::Timing timing = Painter::Timing::Settled) {
        const Vec3 pixel = camera.WorldToScreen(point);
        // Sampling takes fractions of the picture, so pixel (80, 60) becomes (0.5, 0.5).
        return painter.Capture(timing).Sample({pixel.x / kSize.x, pixel.y / kSize.y});
    }

    Window window{"test", kSize, Window::Mode::Offscreen};
    Painter painter;
    Camera& camera = Object::Create("Camera").Add<Camera>();
    MeshPtr card = Mesh::Make(CardData());
};

}  // namespace Platform
