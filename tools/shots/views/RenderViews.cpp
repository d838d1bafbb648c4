/*
 * Defines three named views: a row of material samples in the studio, a street that is also
 * measured on the move, and the same street by night. The function in each constant builds its
 * scene, aims a camera and then shoots. Both street views take their camera from
 * LookDownTheStreet, and BuildSamples serves as a studio model in one view and as a prop in
 * another.
 */
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "content/sky/Sea.h"
#include "content/sky/Sky.h"
#include "platform/effects/BlobShadow.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "shots/TestStreet.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid::Content;

constexpr float kRenderDistance = 170.0f;
constexpr float kBudgetDistance = 250.0f;

/// Balls and boxes from matt to mirror.
void BuildSamples(Object& root) {
    const Color colors[] = {Palette::kChalk, Palette::kTerracotta, Palette::kTeal, Palette::kDanger, Palette::kIron};
    MeshBuilder m;
    for (float step = 0.0f; const Color color : colors) {
        // The second value of Paint runs 0, 0.25, 0.5, 0.75, 1 over the five colours. A sixth
        // colour would push it past 1, so the divisor has to follow the list.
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

Camera& LookDownTheStreet(Stage& stage, float renderDistance) {
    Camera& camera = stage.Look({2.0f, 2.5f, -20.0f}, {-4.0f, 4.0f, 30.0f}, 60.0f);
    camera.cullDistances.fill(renderDistance);
    return camera;
}

/// Drives down a street that fills the budget of triangles.
const View kStreet("render-street", [](Stage& stage) {
    BuildSky();
    BuildSea().SetPosition(kUp * -3.0f);
    BuildTestStreet();
    Object& eye = LookDownTheStreet(stage, kBudgetDistance).Self();
    stage.Shoot();
    // Each call adds 0.3 to the current position, so the drive starts where the still picture was
    // taken.
    stage.Measure(240, [&] { eye.SetPosition(eye.Position() + kForward * 0.3f); });
});

void AddLamp(Vec3 position, Color color, float intensity, float range) {
    Light& lamp = Object::Create("Lamp", At(position)).Add<Light>();
    lamp.color = color;
    lamp.intensity = intensity;
    lamp.range = range;
}

/// Street lamps, a brake lamp, a flare and a blob shadow.
const View kNight("render-night", [](Stage& stage) {
    SetHour(BuildSky(), 23.0f);
    BuildTestStreet()->emission = 1.0f;
    // One unit high and centred at -0.5, so the top lies at height 0.
    Object::Create("Ground", At(kUp * -0.5f)).Add<BoxCollider>({.size = {100.0f, 1.0f, 100.0f}});
    for (float z = -10.0f; z < 150.0f; z += 18.0f) {
        // Adding x to z staggers the two sides: at z = -10 the lamps stand at -15.5 and -4.5.
        for (const float x : {-5.5f, 5.5f}) AddLamp({x, 5.5f, z + x}, Palette::kWindows, 3.0f, 11.0f);
    }
    AddLamp({2.5f, 0.7f, -12.0f}, Palette::kDanger, 8.0f, 2.0f);
    Object::Create("Flare", At({0.0f, 1.6f, -5.0f})).Add<Flare>().color = Palette::kArmour;
    // The samples reach from -0.5 to 6.1 in x and from -0.5 to 2.1 in z, hence a middle of (2.8,
    // 0.8) and a shadow of 6.6 by 2.6. Changing their spacing means changing these too.
    Instantiate(BuildSamples, {-4.0f, 0.0f, -9.0f})
        .AddChild("Middle", At({2.8f, 0.0f, 0.8f}))
        .Add<BlobShadow>(Vec2{6.6f, 2.6f});
    LookDownTheStreet(stage, kRenderDistance);
    stage.Frames(1);
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
