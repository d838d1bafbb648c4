#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "shots/TestStreet.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid::Content;

constexpr float kRenderDistance = 170.0f;

/// Balls and boxes from matt to mirror.
void BuildSamples(Object& root) {
    const Color colors[] = {Palette::kChalk, Palette::kTerracotta, Palette::kTeal, Palette::kDanger, Palette::kIron};
    MeshBuilder m;
    for (float step = 0.0f; const Color color : colors) {
        m.Paint(color, step / 4.0f).Sphere({step * 1.4f, 0.5f, 1.6f}, kOne * 0.5f, 16, 10);
        m.ChamferedBox({step * 1.4f, 0.75f, 0.0f}, {1.0f, 1.5f, 1.0f}, 0.12f);
        step += 1.0f;
    }
    root.Add<MeshRenderer>(m.Build(), MakeMaterial(), Shadow::Moving);
}

const View kMaterials("render-materials", [](Stage& stage) {
    stage.Studio();
    stage.Frame(Instantiate(BuildSamples));
    stage.Shoot();
});

const View kStreet("render-street", [](Stage& stage) {
    stage.Studio();
    BuildTestStreet(0.1f);
    Camera& camera = stage.Look({2.0f, 2.5f, -20.0f}, {-4.0f, 4.0f, 30.0f}, 60.0f);
    camera.cullDistances.fill(kRenderDistance);
    for (int quality = 0; quality < Graphics::kQualityLevels; ++quality) {
        Graphics::SetQuality(quality);
        stage.Shoot(std::to_string(quality));
    }
    Graphics::SetQuality(0);
    stage.Measure(120, [&] { camera.Self().SetPosition(camera.Self().Position() + kForward * 0.4f); });
});

}  // namespace
}  // namespace Shots
