#include "content/city/props/Prop.h"
#include "content/kit/Palette.h"

namespace Corvid::Content::City {
namespace {

using namespace Palette;

constexpr Color kBottleGreen = Color::Hex(0x2F5D50);
constexpr Color kPostGrey = Color::Hex(0x566070);

std::vector<MeshData> Hydrant(MeshBuilder& m) {
    m.Paint(Color::Hex(0xDD3F38), 0.3f).Lathe(kZero, {{0.2f, 0}, {0.13f, 0.1f}, {0.13f, 0.62f}}, 6);
    m.Paint(kChalk).Cylinder({-0.23f, 0.45f, 0}, {0.23f, 0.45f, 0}, 0.07f, 5);
    MeshData barrel = m.Take();
    m.Paint(kChalk, 0.3f).Lathe(kZero, {{0.18f, 0.62f}, {0.13f, 0.75f}, {0, 0.84f}}, 6);
    return {barrel, m.Take()};
}

std::vector<MeshData> Bin(MeshBuilder& m) {
    m.Paint(kBottleGreen, 0.2f).Lathe(kZero, {{0.24f, 0}, {0.31f, 0.85f}}, 8, Shading::Flat);
    MeshData tub = m.Take();
    m.Paint(kIron).Lathe(kZero, {{0.35f, 0.85f}, {0.33f, 0.95f}, {0, 1.06f}}, 8, Shading::Flat);
    return {tub, m.Take()};
}

std::vector<MeshData> Bench(MeshBuilder& m) {
    m.Mirrored([&] {
        m.Paint(kIron).ExtrudeX({{0.28f, 0}, {0.24f, 0.42f}, {-0.2f, 0.42f}, {-0.33f, 0.9f}, {-0.3f, 0}, {0, 0.3f}},
                                0.7f, 0.78f);
    });
    for (const float z : {-0.08f, 0.16f}) m.Paint(kWood).Box({0, 0.45f, z}, {1.9f, 0.06f, 0.21f});
    MeshData seat = m.Take();
    for (const float y : {0.63f, 0.82f}) m.Box({0, y, -0.06f - y * 0.24f}, {1.9f, 0.15f, 0.05f});
    return {seat, m.Take()};
}

std::vector<MeshData> NewsBox(MeshBuilder& m) {
    std::vector<MeshData> boxes;
    for (const float x : {-0.27f, 0.27f}) {
        m.Paint(kIron).Box({x, 0.2f, 0}, {0.3f, 0.4f, 0.25f});
        m.Paint(x < 0.0f ? Color::Hex(0x3572B8) : kAccent, 0.3f).Box({x, 0.72f, 0}, {0.48f, 0.66f, 0.42f});
        m.Paint(kChalk).Quad({x + 0.17f, 0.65f, 0.22f}, {x + 0.17f, 0.97f, 0.22f}, {x - 0.17f, 0.97f, 0.22f},
                             {x - 0.17f, 0.65f, 0.22f});
        boxes.push_back(m.Take());
    }
    return boxes;
}

std::vector<MeshData> Barrel(MeshBuilder& m) {
    std::vector<MeshData> barrels;
    for (const float x : {-0.35f, 0.35f}) {
        m.Paint(x < 0.0f ? kTerracotta : kTeal, 0.3f)
            .Lathe({x, 0, x * 0.4f}, {{0.28f, 0}, {0.32f, 0.3f}, {0.32f, 0.62f}, {0.28f, 0.92f}}, 8);
        barrels.push_back(m.Take());
    }
    return barrels;
}

LampModel ModernLamp() {
    constexpr Vec3 kHead{0, 7.5f, 2.3f};
    MeshBuilder m;
    m.Paint(kPostGrey).Tube({kZero, {0, 1.1f, 0}, {0, 6.7f, 0}, {0, 7.4f, 0.6f}, kHead}, {0.17f, 0.1f, 0.08f, 0.06f},
                            4);
    m.TaperedBox(kHead - kUp * 0.05f, {0.42f, 1.0f}, {0.2f, 0.7f}, 0.16f);
    m.Paint(kSun, 0.0f, 1.0f).TaperedBox(kHead - kUp * 0.2f, {0.22f, 0.6f}, {0.36f, 0.88f}, 0.15f);
    return {m.Take(), kHead, 11.0f};
}

LampModel Lantern() {
    constexpr Vec3 kHead{0, 3.9f, 0};
    MeshBuilder m;
    m.Paint(kIron).Tube({kZero, {0, 0.9f, 0}, kHead}, {0.19f, 0.08f, 0.05f}, 5);
    m.TaperedBox(kHead + kUp * 0.55f, {0.62f, 0.62f}, {0, 0}, 0.36f);
    m.Paint(kSun, 0.0f, 1.0f).TaperedBox(kHead, {0.24f, 0.24f}, {0.46f, 0.46f}, 0.55f);
    return {m.Take(), kHead + kUp * 0.3f, 7.5f};
}

}  // namespace

std::vector<MeshData> PiecesOf(Breakable kind) {
    constexpr std::vector<MeshData> (*kModels[kBreakableKinds])(MeshBuilder&) = {Hydrant, Bin, Bench, NewsBox, Barrel};
    MeshBuilder m;
    return kModels[static_cast<int>(kind)](m);
}

const LampModel& ModelOf(Lamp kind) {
    static const LampModel models[] = {ModernLamp(), Lantern()};
    return models[static_cast<int>(kind)];
}

MeshData SignalPost() {
    MeshBuilder m;
    m.Paint(kPostGrey).Tube({kZero, {0, 0.8f, 0}, {0, 2.8f, 0}}, {0.15f, 0.08f}, 5);
    m.Paint(kAccent).Box({0, 3.36f, -0.04f}, {0.62f, 1.36f, 0.06f});
    m.Paint(kRubber).Box({0, 3.36f, 0.09f}, {0.42f, 1.16f, 0.2f});
    for (const Vec3 lamp : kSignalLamps)
        m.Paint(kPostGrey).Polygon(AtZ(Ellipse({0.13f, 0.13f}, 6), lamp.z, {lamp.x, lamp.y}), kForward);
    return m.Take();
}

MeshData SignalLens(Color color) {
    MeshBuilder m;
    m.Paint(color).Cone(kZero, kForward * 0.07f, 0.17f, 0.11f, 8);
    return m.Take();
}

}  // namespace Corvid::Content::City
