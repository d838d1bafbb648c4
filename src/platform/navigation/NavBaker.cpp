/*
 * Turns triangles and solid boxes into one string of baked tiles. BakeNavMesh finds the useful
 * area, TileGrid cuts it into squares and gives each one pointers to the geometry near it, worker
 * threads bake the squares, and the results are joined behind a header. The tiles point into the
 * caller's geometry, which must stay unchanged until the bake ends.
 */
#include "platform/navigation/NavBaker.h"

#include <fmt/core.h>

#include <atomic>
#include <span>
#include <thread>

#include "platform/base/Fatal.h"
#include "platform/navigation/world/BakedFormat.h"
#include "platform/navigation/world/TileBaker.h"

namespace Platform {
namespace {

constexpr float kBorder = kNavBorderCells * kNavCellSize;

template <class T>
std::string_view BytesOf(const T& value) {
    // The view points into `value`, so use it before that dies; a temporary lasts to the end of
    // its statement.
    return {reinterpret_cast<const char*>(&value), sizeof(T)};
}

Bounds BoundsOf(const NavGeometry::Triangle& t) {
    return {Min(t.a, Min(t.b, t.c)), Max(t.a, Max(t.b, t.c))};
}

/// The squares that cover a piece of the world, each with the geometry that reaches into it.
class TileGrid {
public:
    TileGrid(const NavGeometry& geometry, const Bounds& area)
        : origin_(area.min),
          columns_(CeilToInt(area.Size().x / kNavTileSize)),
          rows_(CeilToInt(area.Size().z / kNavTileSize)) {
        const Vec3 border{kBorder, 0.0f, kBorder};
        // Row by row, the order by which ForEachUnder indexes `tiles`: with 5 columns, tile 7 is
        // column 2 of row 1.
        for (int i = 0; i < columns_ * rows_; ++i) {
            NavTile& tile = tiles.emplace_back(NavTile{.column = i % columns_, .row = i / columns_});
            const Vec3 corner = origin_ + Vec3{tile.column * kNavTileSize, 0.0f, tile.row * kNavTileSize};
            tile.bounds = {corner - border, corner + Vec3{kNavTileSize, area.Size().y, kNavTileSize} + border};
        }
        for (const auto& triangle : geometry.triangles) {
            ForEachUnder(BoundsOf(triangle), [&](NavTile& tile) { tile.triangles.push_back(&triangle); });
        }
        for (const Pose& solid : geometry.solids) {
            const Bounds bounds = Bounds::Around(kZero, kOne * 0.5f).Placed(solid);
            ForEachUnder(bounds, [&](NavTile& tile) { tile.solids.push_back(&solid); });
        }
    }

    std::vector<NavTile> tiles;

private:
    template <class Visit>
    void ForEachUnder(const Bounds& bounds, Visit&& visit) {
        // Widened by the border, so that geometry near an edge goes to both tiles. With tiles of
        // 10 m and a border of 1 m, a triangle from x 9.5 to 9.8 spans 0.85 to 1.08, which is
        // columns 0 and 1.
        const Vec3 low = (bounds.min - origin_ - kOne * kBorder) / kNavTileSize;
        const Vec3 high = (bounds.max - origin_ + kOne * kBorder) / kNavTileSize;
        for (int row = std::max(FloorToInt(low.z), 0); row < rows_ && row <= high.z; ++row) {
            for (int column = std::max(FloorToInt(low.x), 0); column < columns_ && column <= high.x; ++column) {
                visit(tiles[row * columns_ + column]);
            }
        }
    }

    Vec3 origin_;
    int columns_;
    int rows_;
};

/// Round the ground that is good for something, with room for a head above it.
Bounds UsefulArea(const NavGeometry& geometry) {
    constexpr Vec3 kMargin{1.0f, 3.0f, 1.0f};
    Bounds area;
    for (const auto& triangle : geometry.triangles) {
        // Triangles without areas do not widen the bake, but still go to the tiles that they
        // touch.
        if (triangle.areas != 0) area.Grow(BoundsOf(triangle));
    }
    return area.IsEmpty() ? Bounds::Around(kZero, kMargin) : Bounds{area.min - kMargin, area.max + kMargin};
}

void BakeOnAllCores(std::span<NavTile> tiles) {
    // Threads draw indices from this one counter, so no tile is baked twice. It must be declared
    // before `workers`: those are destroyed first, and join as they go, so the tiles are done on
    // return.
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < tiles.size(); i = next++) BakeTile(tiles[i]);
        });
    }
}

}  // namespace

std::uint64_t NavGeometry::Hash() const {
    // FNV-1a.
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](const auto&... values) {
        for (const std::string_view bytes : {BytesOf(values)...}) {
            for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        }
    };
    mix(BakedHeader::kStamp, triangles.size());
    // Field by field, because the padding after `areas` has no set value and could change the hash
    // of equal geometry.
    for (const Triangle& triangle : triangles) mix(triangle.a, triangle.b, triangle.c, triangle.areas);
    for (const Pose& solid : solids) mix(solid);
    return hash;
}

std::string BakeNavMesh(const NavGeometry& geometry) {
    const Bounds area = UsefulArea(geometry);
    TileGrid grid(geometry, area);
    BakeOnAllCores(grid.tiles);

    BakedHeader header{.origin = area.min, .tileSize = kNavTileSize};
    std::string tiles;
    for (const NavTile& tile : grid.tiles) {
        const Vec3 middle = tile.bounds.Centre();
        if (tile.failed)
            throw Fatal(fmt::format("The ground near x {:.0f}, z {:.0f} cannot be baked.", middle.x, middle.z));
        // Tiles without data are not stored, so `tileCount` can be less than columns times rows.
        if (tile.data.empty()) continue;
        ++header.tileCount;
        header.mostPolygons = std::max(header.mostPolygons, tile.polygonCount);
        tiles.append(BytesOf(static_cast<std::uint32_t>(tile.data.size()))).append(tile.data);
    }
    // The header goes in front but is written last, since the loop above works out its counts.
    return std::string(BytesOf(header)) + tiles;
}

}  // namespace Platform
