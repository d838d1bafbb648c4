#include "content/city/scene/Stock.h"

#include <map>

namespace Corvid::Content::City {
namespace {

constexpr float kTractSize = 260.0f;
constexpr float kPavingTile = 4.5f;  ///< Metres.
constexpr float kGrainTile = 13.0f;

struct GroundData {
    MeshData paving, earth, patches;
};

MeshPtr Finish(MeshBuilder& m) {
    return m.Data().indices.empty() ? nullptr : m.Build();
}

MeshData Tiled(MeshBuilder& m, float tile) {
    for (Vertex& vertex : m.Since(0)) {
        vertex.uv = Plan(vertex.position) / tile;
        vertex.color = vertex.color.ToColor().Shaded(Lerp(0.98f, 1.08f, Swell(Plan(vertex.position), 45.0f)));
    }
    return m.Take();
}

/// Gives a room light of its own, from above and a little from one side.
void LightIndoors(MeshBuilder& m) {
    constexpr Vec3 kToLight{0.22f, 0.2f, -0.1f};
    for (Vertex& vertex : m.Since(0)) {
        if (vertex.glow == 0) vertex.color = vertex.color.ToColor().Shaded(0.8f + Dot(vertex.normal, kToLight));
    }
}

Stock::Part PartOf(Site& site) {
    LightIndoors(site.indoors);
    const bool floored = !site.floor.Data().indices.empty();
    return {Finish(site.close),
            Finish(site.middle),
            Finish(site.distant),
            Finish(site.lit),
            Finish(site.lace),
            Finish(site.indoors),
            Finish(site.pools),
            Finish(site.marks),
            floored ? std::make_shared<MeshData>(site.floor.Take()) : nullptr,
            std::move(site.navigation.solids),
            std::move(site.breakables),
            std::move(site.streetTrees),
            std::move(site.lamps)};
}

}  // namespace

Stock::Stock(const std::function<bool(const Piece&)>& wanted) : parts(Pieces().size()) {
    std::vector<GroundData> grounds(parts.size());
    ModelPieces(wanted, [&](std::size_t index, Site& site) {
        parts[index] = PartOf(site);
        grounds[index] = {Tiled(site.paving, kPavingTile), Tiled(site.earth, kGrainTile),
                          Tiled(site.patches, kGrainTile)};
    });
    std::map<std::pair<int, int>, std::array<MeshBuilder, 3>> merged;
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        const Vec2 cell = Pieces()[i].centre / kTractSize;
        auto& [paving, earth, patches] = merged[{FloorToInt(cell.x), FloorToInt(cell.y)}];
        paving.Append(grounds[i].paving);
        earth.Append(grounds[i].earth);
        patches.Append(grounds[i].patches);
    }
    for (auto& [cell, sheets] : merged) tracts.push_back({Finish(sheets[0]), Finish(sheets[1]), Finish(sheets[2])});
}

}  // namespace Corvid::Content::City
