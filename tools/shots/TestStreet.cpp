/*
 * Builds a square town of 10 by 10 blocks around the origin. Each block is one mesh with its
 * ground and four houses, and has 100 separate props around its edge, which makes 10,100 renderers
 * in all. A single random generator runs through all the houses, while the props follow a fixed
 * pattern. Everything shares one material, which goes back to the caller.
 */
#include "shots/TestStreet.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "platform/render/MeshRenderer.h"

namespace Shots {
namespace {

using namespace Platform;
using namespace Corvid::Content;

constexpr int kBlocksEachWay = 5;
// The paving is 52 wide, so 12 of each 64 remain as street between neighbouring blocks.
constexpr float kBlockPitch = 64.0f;
constexpr float kHouseSide = 20.0f;
constexpr float kStorey = 3.2f;
constexpr int kPropsPerSide = 25;
constexpr float kPropDistance = 90.0f;
constexpr Color kWalls[] = {Palette::kCream, Palette::kTerracotta, Palette::kOchre,
                            Palette::kSage,  Palette::kTeal,       Palette::kBrick};

void ModelWindow(MeshBuilder& m, float x, float y, bool lit) {
    // The pane stands 0.04 in front of the wall at -10, because two surfaces in one plane would
    // flicker.
    const float z = -0.5f * kHouseSide - 0.04f;
    m.Paint(Palette::kGlass.Shaded(0.6f), 1.0f, lit ? 1.0f : 0.0f);
    m.Quad({x - 0.8f, y, z}, {x - 0.8f, y + 1.7f, z}, {x + 0.8f, y + 1.7f, z}, {x + 0.8f, y, z});
    m.Paint(Palette::kChalk).Quad({x - 1, y, z - 0.2f}, {x - 1, y, z}, {x + 1, y, z}, {x + 1, y, z - 0.2f});
    m.Quad({x - 1, y - 0.15f, z - 0.2f}, {x - 1, y, z - 0.2f}, {x + 1, y, z - 0.2f}, {x + 1, y - 0.15f, z - 0.2f});
}

void ModelHouse(MeshBuilder& m, Rng& rng) {
    const int storeys = rng.Range(3, 8);
    const float height = static_cast<float>(storeys) * kStorey;
    m.Paint(rng.Pick(kWalls)).Box(kUp * (0.5f * height), {kHouseSide, height, kHouseSide});
    m.Paint(Palette::kChalk).Box(kUp * height, {kHouseSide + 0.8f, 0.5f, kHouseSide + 0.8f});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Windows are modelled on the -z side only; each turn brings them to another wall.
        const auto scope = m.Push(At(kZero, yaw));
        // Gives one row per storey: a height of 9.6 has rows at 1, 4.2 and 7.4. Each row holds six
        // windows, from x = -7.5 to 7.5.
        for (float y = 1.0f; y < height; y += kStorey) {
            for (float x = -7.5f; x < 8.0f; x += 3.0f) ModelWindow(m, x, y, rng.Chance(0.5f));
        }
    }
}

MeshPtr BlockMesh(Rng& rng) {
    MeshBuilder m;
    const float half = 0.5f * kBlockPitch;
    m.Paint(Palette::kAsphalt).Quad({-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half});
    m.Paint(Palette::kPaving).Box(kZero, {52.0f, 0.3f, 52.0f});
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Houses 20 wide, centred 11.5 out, cover 1.5 to 21.5 on each axis. That leaves a gap of 3
        // between them and 4.5 of pavement outside.
        m.Within(At(Quat::Yaw(yaw) * Vec3{11.5f, 0.0f, 11.5f}), [&] { ModelHouse(m, rng); });
    }
    return m.Build();
}

MeshPtr TreeMesh() {
    MeshBuilder m;
    m.Paint(Palette::kBark).Cylinder(kZero, kUp * 3.0f, 0.16f, 5);
    m.Paint(Palette::kLeaf).Sphere(kUp * 4.0f, {1.7f, 1.5f, 1.7f}, 7, 4, Shading::Flat);
    return m.Build();
}

MeshPtr BollardMesh() {
    MeshBuilder m;
    m.Paint(Palette::kIron, 0.5f).Cylinder(kZero, kUp * 0.9f, 0.08f, 5);
    return m.Build();
}

void AddProps(Object& block, const MaterialPtr& material) {
    // Static, so all blocks share these two meshes instead of building their own.
    static const MeshPtr tree = TreeMesh();
    static const MeshPtr bollard = BollardMesh();
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        for (int i = 0; i < kPropsPerSide; ++i) {
            // Picks i = 3, 9, 15 and 21, so a side has 4 trees and 21 bollards.
            const bool isTree = i % 6 == 3;
            // Positions run from -25 to 23 along a side. The place at 25 is left out because the
            // next side begins at that corner.
            Object& prop =
                block.AddChild("Prop", At(Quat::Yaw(yaw) * Vec3{25.2f, 0.0f, 2.0f * static_cast<float>(i) - 25.0f}));
            auto& renderer =
                prop.Add<MeshRenderer>(isTree ? tree : bollard, material, isTree ? Shadow::Scenery : Shadow::None);
            if (!isTree) renderer.drawDistance = kPropDistance;
        }
    }
}

}  // namespace

Platform::MaterialPtr BuildTestStreet(float ground) {
    // The fixed seed gives the same town on each run, so pictures can be compared. One more or one
    // fewer draw changes all the houses that follow it.
    Rng rng(7);
    const MaterialPtr material = MakeMaterial({.glowColor = Palette::kWindows});
    for (int row = -kBlocksEachWay; row < kBlocksEachWay; ++row) {
        for (int column = -kBlocksEachWay; column < kBlocksEachWay; ++column) {
            // The half offset puts block centres at -32 and 32, so the line x = 0 runs down the
            // middle of a street.
            const Vec3 centre =
                Vec3{static_cast<float>(column) + 0.5f, 0.0f, static_cast<float>(row) + 0.5f} * kBlockPitch;
            Object& block = Object::Create("Block", At(centre.WithY(ground)));
            block.Add<MeshRenderer>(BlockMesh(rng), material, Shadow::Scenery);
            AddProps(block, material);
        }
    }
    return material;
}

}  // namespace Shots
