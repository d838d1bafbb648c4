/*
 * Models a golden crow on an iron perch and stands one at each hidden place. AddHiddenTargets uses
 * one id both to pick the place and to identify the target to ShootingAch, so the order of the
 * places decides which target is which. BuildGoldenCrow makes only what is seen; the collider and
 * the hit components are added by AddHiddenTargets, so the model can be built without them.
 */
#include "content/population/HiddenTargets.h"

#include "content/city/Places.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "core/hub/Layer.h"
#include "core/weapons/VehicleHit.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "population/world/ShootingAch.h"
#include "population/world/WorldProps.h"

namespace Corvid::Content {
namespace {

// Both the top of the perch's profile and the height at which the bird is set, so its feet stay on
// the perch if this changes.
constexpr float kPerchHeight = 0.8f;
constexpr float kTurnSpeed = 0.04f;

MeshPtr ModelPerch() {
    MeshBuilder m;
    m.Paint(Palette::kIron, 0.3f);
    // Each pair is a radius and a height, from the broad foot at 0 up to the plate that the bird
    // stands on.
    m.Lathe(kZero,
            {{0.3f, 0.0f}, {0.26f, 0.08f}, {0.07f, 0.16f}, {0.06f, 0.68f}, {0.22f, 0.76f}, {0.22f, kPerchHeight}}, 8,
            Shading::Flat);
    return m.Build();
}

MeshPtr ModelCrow() {
    constexpr float kGloss = 0.7f;
    constexpr float kGlow = 0.35f;
    MeshBuilder m;
    m.Paint(Palette::kAccent, kGloss, kGlow);
    m.Tube({{0, 0.22f, -0.24f}, {0, 0.3f, -0.1f}, {0, 0.42f, 0.06f}, {0, 0.55f, 0.14f}, {0, 0.66f, 0.18f}},
           {0.05f, 0.13f, 0.16f, 0.11f, 0.08f}, 7, Shading::Flat);
    m.Sphere({0, 0.7f, 0.2f}, {0.095f, 0.095f, 0.115f}, 7, 4, Shading::Flat);
    m.Beam({0, 0.25f, -0.2f}, {0, 0.1f, -0.52f}, {0.17f, 0.025f});
    // Wing, leg, foot and eye are given for one side, at positive x, and mirrored to the other.
    // The paint changes in here, so the beak sets its own afterwards.
    m.Mirrored([&] {
        m.Paint(Palette::kOchre, kGloss, kGlow);
        m.Tube({{0.12f, 0.5f, 0.08f}, {0.14f, 0.38f, -0.08f}, {0.07f, 0.22f, -0.38f}}, {0.04f, 0.085f, 0.01f}, 5,
               Shading::Flat);
        m.Cylinder({0.06f, 0.3f, 0.0f}, {0.06f, 0.0f, 0.02f}, 0.016f, 5);
        m.Beam({0.06f, 0.012f, -0.03f}, {0.07f, 0.012f, 0.12f}, {0.05f, 0.024f});
        m.Paint(Palette::kDanger, 0.0f, 1.0f).Sphere({0.08f, 0.73f, 0.24f}, kOne * 0.02f, 5, 3);
    });
    m.Paint(Palette::kIron, kGloss).Cone({0, 0.7f, 0.28f}, {0, 0.67f, 0.48f}, 0.05f, 0.004f, 4, Shading::Flat);
    return m.Build();
}

}  // namespace

void BuildGoldenCrow(Object& root) {
    // Built on the first call and shared by each crow after it.
    static const MeshPtr perch = ModelPerch();
    static const MeshPtr crow = ModelCrow();
    static const MaterialPtr gilded = MakeMaterial({.emission = 1.0f});
    root.Add<MeshRenderer>(perch, gilded);
    Object& bird = root.AddChild("Crow", {kUp * kPerchHeight});
    bird.Add<MeshRenderer>(crow, gilded);
    // On the bird rather than the root, so the perch stands still.
    bird.Add<World::Rotate>().speed = kTurnSpeed;
}

void AddHiddenTargets() {
    for (int id = 0; id < ShootingAch::kCount; ++id) {
        Object& target = Object::Create("Hidden target", City::Places::Get().hiddenTargets.at(id));
        BuildGoldenCrow(target);
        // Blasts look for things to damage on this layer.
        target.SetLayer(Layer::kVehicles);
        // Centred at half its height, so it starts at the ground and takes in perch and bird: the
        // head's centre is at 0.8 + 0.7 = 1.5.
        target.Add<CapsuleCollider>({.radius = 0.4f, .height = 1.7f, .centre = kUp * 0.85f});
        target.Add<VehicleHit>();
        target.Add<ShootingAch>().id = id;
    }
}

}  // namespace Corvid::Content
