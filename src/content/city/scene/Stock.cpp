/*
 * Turns the geometry that ModelPieces leaves in each Site into finished meshes. What belongs to
 * one piece goes through PartOf into the Part at that piece's index. Its ground is tinted and
 * textured here, then appended to that of the other pieces in its square cell, and each cell
 * becomes one Tract. A Site is emptied along the way, so its contents can't be read again
 * afterwards.
 */
#include "content/city/scene/Stock.h"

#include <map>

namespace Corvid::Content::City {
namespace {

constexpr float kTractSize = 205.0f;
constexpr float kPavingTile = 4.5f;  ///< Metres.
constexpr float kGrainTile = 13.0f;

constexpr float kLongestEdge = 30.0f;
constexpr std::size_t kSheets = 6;

using GroundSheets = std::array<MeshData, kSheets>;  ///< In the order of a Tract.

/// Halves every edge that is too long, so that the colour can drift across a wide lawn. Neighbours agree on the cuts.
void Subdivide(MeshData& mesh, float longestEdge) {
    // A cut leaves `first` where it is, so the shortened triangle is measured again, and the other
    // half is appended for the loop to reach later. With a limit of 30, an edge of 100 becomes 50
    // and then 25.
    for (std::size_t first = 0; first < mesh.indices.size();) {
        const auto corner = [&](int n) { return mesh.indices[first + n % 3]; };
        const auto length = [&](int n) {
            return Distance(mesh.vertices[corner(n)].position, mesh.vertices[corner(n + 1)].position);
        };
        const int edge = std::ranges::max({0, 1, 2}, {}, length);
        if (length(edge) <= longestEdge) {
            first += 3;
            continue;
        }
        Vertex middle = mesh.vertices[corner(edge)];
        const Vertex& other = mesh.vertices[corner(edge + 1)];
        middle.position = (middle.position + other.position) * 0.5f;
        middle.color = Lerp(middle.color.ToColor(), other.color.ToColor(), 0.5f);
        // `other` points into the vertices and must not be used once push_back may have moved
        // them.
        const auto added = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(middle);
        // Triangle a, b, c cut on ab gives m, b, c here and a, m, c below, both wound as before.
        // The old corner has to be read before it is overwritten.
        mesh.indices.insert(mesh.indices.end(), {added, corner(edge + 1), corner(edge + 2)});
        mesh.indices[first + (edge + 1) % 3] = added;
    }
}

/// Nothing reads the city's looks after they are made: the colliders and the navigation have their own.
MeshPtr Finish(MeshBuilder& m) {
    return m.Data().indices.empty() ? nullptr : m.Build(Mesh::Keep::Outline);
}

MeshData Tiled(MeshBuilder& m, float tile, float longestEdge = kLongestEdge) {
    constexpr Color kDamp{0.86f, 0.9f, 0.93f}, kDry{1.04f, 1.0f, 0.95f};
    MeshData mesh = m.Take();
    // The tint is set per vertex, so the cuts must come first.
    Subdivide(mesh, longestEdge);
    for (Vertex& vertex : mesh.vertices) {
        vertex.uv = Plan(vertex.position) / tile;
        vertex.color = vertex.color.ToColor() * Lerp(kDamp, kDry, Swell(Plan(vertex.position), 32.0f));
    }
    return mesh;
}

/// It lies a little low, so that it never fights with slabs that are still shown.
MeshData FarGround(MeshBuilder& m) {
    for (Vertex& vertex : m.Since(0)) vertex.position.y -= kKerbHeight;
    // An infinite limit means that no edge is cut.
    return Tiled(m, kGrainTile, kInfinity);
}

/// Gives a room light of its own, from above and a little from one side.
void LightIndoors(MeshBuilder& m) {
    constexpr Vec3 kToLight{0.22f, 0.2f, -0.1f};
    for (Vertex& vertex : m.Since(0)) {
        // Glowing vertices keep their colour. Of the rest, a floor gets 0.8 + 0.2 = 1.0 and a
        // ceiling 0.6.
        if (vertex.glow == 0) vertex.color = vertex.color.ToColor().Shaded(0.8f + Dot(vertex.normal, kToLight));
    }
}

Stock::Part PartOf(Site& site) {
    LightIndoors(site.indoors);
    const bool floored = !site.floor.Data().indices.empty();
    // The values follow the order of Part's members. Nine of them share a type, so a swap would
    // still compile.
    return {
        Finish(site.close),
        Finish(site.middle),
        Finish(site.distant),
        Finish(site.remote),
        Finish(site.lit),
        Finish(site.lace),
        Finish(site.indoors),
        Finish(site.pools),
        Finish(site.marks),
        floored ? std::make_shared<MeshData>(site.floor.Take()) : nullptr,
        std::move(site.navigation.solids),
        std::move(site.breakables),
        std::move(site.streetTrees),
        std::move(site.lamps),
        site.cameraStops.empty() ? nullptr : std::make_shared<const std::vector<BoxPose>>(std::move(site.cameraStops))};
}

}  // namespace

Stock::Stock(const std::function<bool(const Piece&)>& wanted) : parts(Pieces().size()) {
    std::vector<GroundSheets> grounds(parts.size());
    ModelPieces(wanted, [&](std::size_t index, Site& site) {
        parts[index] = PartOf(site);
        grounds[index] = {Tiled(site.paving, kPavingTile),
                          Tiled(site.earth, kGrainTile),
                          Tiled(site.patches, kGrainTile),
                          site.water.Take(),
                          site.shallows.Take(),
                          FarGround(site.farGround)};
    });
    std::map<std::pair<int, int>, std::array<MeshBuilder, kSheets>> merged;
    for (std::size_t i = 0; i < grounds.size(); ++i) {
        // Rounding down keeps the cells on either side of zero apart: a centre at -100 falls in
        // cell -1, not 0. A piece goes whole to the cell of its centre, even where it reaches over
        // the border.
        const Vec2 cell = Pieces()[i].centre / kTractSize;
        auto& sheets = merged[{FloorToInt(cell.x), FloorToInt(cell.y)}];
        for (std::size_t sheet = 0; sheet < sheets.size(); ++sheet) sheets[sheet].Append(grounds[i][sheet]);
    }
    for (auto& [cell, sheets] : merged) {
        tracts.push_back({Finish(sheets[0]), Finish(sheets[1]), Finish(sheets[2]), Finish(sheets[3]), Finish(sheets[4]),
                          Finish(sheets[5])});
    }
}

}  // namespace Corvid::Content::City
