/*
 * Splits the city into pieces, each a centre and a list of modelling tasks, and runs them on
 * several threads. Pieces builds the list once: blocks first, then shore, venues and far scenery.
 * ModelPieces gives each wanted piece a Site of its own, runs its tasks in order and hands the
 * result to the caller. NavigationGeometry uses that to gather what walkers need.
 */
#include "content/city/model/Island.h"

#include <atomic>
#include <future>

#include "content/city/ground/Ground.h"
#include "content/city/plan/Shore.h"
#include "content/city/venues/Venues.h"

namespace Corvid::Content::City {
namespace {

constexpr std::size_t kCutsPerPiece = 12;
constexpr unsigned kMostThreads = 6;

// `pieces` must not be empty. The reference is good only until the vector behind it grows.
Piece& Nearest(std::span<Piece> pieces, Vec2 point) {
    return *std::ranges::min_element(pieces, {}, [&](const Piece& piece) { return Distance(piece.centre, point); });
}

void Pave(Site& site, const Block& block, std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) ModelPavement(site, block.rim[i], block.rim[(i + 1) % block.rim.size()]);
}

void ModelBlock(Site& site, const Block& block) {
    Pave(site, block, 0, block.rim.size());
    block.kind == Block::Kind::Canal ? ModelCanal(site, block) : ModelLand(site, block);
    for (const Way way : block.ways) Furnish(site, way, block);
}

void AddBlocks(const StreetMap& map, std::vector<Piece>& pieces) {
    for (const Block& block : map.blocks) {
        // The lambdas hold references into the map, not copies, so the map has to outlive the
        // pieces.
        if (block.kind != Block::Kind::Shore)
            pieces.push_back({block.centre, {[&](Site& site) { ModelBlock(site, block); }}});
    }
    // Streets and junctions join the nearest block, so the blocks must already be in the list.
    for (const Street& street : map.streets) {
        Nearest(pieces, street.path.At(street.path.Length() * 0.5f)).tasks.push_back([&](Site& site) {
            ModelStreet(site, street);
        });
    }
    for (const Junction& junction : map.junctions) {
        Nearest(pieces, junction.position).tasks.push_back([&](Site& site) { ModelJunction(site, junction); });
    }
}

void AddShore(const StreetMap& map, std::vector<Piece>& pieces) {
    const Block& shore = map.Shore();
    const std::size_t before = pieces.size();
    // A rim of 30 points gives 0 to 12, 12 to 24 and 24 to 30, the last one centred on point 27.
    // The same range indexes the rim in Pave and the cuts in ModelShore, so the two lists have to
    // match point for point.
    for (std::size_t first = 0; first < shore.rim.size(); first += kCutsPerPiece) {
        const std::size_t end = std::min(first + kCutsPerPiece, shore.rim.size());
        pieces.push_back({Plan(shore.rim[(first + end) / 2].back), {[=, &shore](Site& site) {
                              Pave(site, shore, first, end);
                              ModelShore(site, first, end);
                          }}});
    }
    // `way` is copied into the task, since the loop's variable is gone by the time it runs. The
    // subspan offers only the shore's own pieces.
    for (const Way way : shore.ways) {
        const Vec2 middle = Plan(map.Point(way, map.StreetOf(way).path.Length() * 0.5f));
        Nearest(std::span(pieces).subspan(before), middle).tasks.push_back([=, &shore](Site& site) {
            Furnish(site, way, shore);
        });
    }
}

/// Things that are no part of the scenery's colliders, but that walkers must still go round.
void AddObstacles(const Site& site, std::vector<Pose>& solids) {
    const auto add = [&](const Pose& foot, Vec3 size) {
        // Lifted by half the height of 1 m, because a solid's pose is at its centre.
        solids.push_back({foot.position + kUp * 0.5f, foot.rotation, size});
    };
    for (const auto& tree : site.streetTrees) add(tree.pose, {0.4f, 1.0f, 0.4f});
    for (const auto& thing : site.breakables)
        add(thing.pose, {thing.kind == Breakable::Bench ? 1.8f : 0.8f, 1.0f, 0.5f});
}

}  // namespace

const std::vector<Piece>& Pieces() {
    // Built on first use, which C++ makes safe between threads. A piece's place here is the index
    // given to its Site and to `use`, so inserting one renumbers those after it.
    static const std::vector<Piece> all = [] {
        std::vector<Piece> pieces;
        AddBlocks(StreetMap::Get(), pieces);
        AddShore(StreetMap::Get(), pieces);
        for (int i = 0; i < kVenueCount; ++i) {
            const auto venue = static_cast<Venue>(i);
            pieces.push_back(
                {LotOf(venue).ToPlan({0, LotOf(venue).depth * 0.5f}), {[=](Site& site) { ModelVenue(site, venue); }}});
        }
        pieces.push_back({kLighthouse, {ModelLighthouse}});
        pieces.push_back({{0, kWorldBorder}, {ModelHorizon, ModelCanalWater}});
        return pieces;
    }();
    return all;
}

// Both callbacks run on several threads at once and in no fixed order, so they must not share
// unguarded state.
void ModelPieces(const std::function<bool(const Piece&)>& wanted, const std::function<void(std::size_t, Site&)>& use) {
    const std::vector<Piece>& pieces = Pieces();
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter gives each index to exactly one worker, so a slow piece doesn't hold
        // up the others.
        for (std::size_t index = next++; index < pieces.size(); index = next++) {
            if (!wanted(pieces[index])) continue;
            Site site(index);
            for (const auto& task : pieces[index].tasks) task(site);
            use(index, site);
        }
    };
    // hardware_concurrency may return 0, hence the lower limit; with 16 threads available, 6 are
    // used. Declared after `next` and `work`, so even on an exception the futures wait for their
    // threads before those go.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Waits for each worker, and passes on an exception thrown in it.
    for (auto& worker : workers) worker.get();
}

NavGeometry NavigationGeometry() {
    // One slot for each piece, sized beforehand, so the workers can write without a lock.
    std::vector<NavGeometry> parts(Pieces().size());
    ModelPieces([](const Piece&) { return true; },
                [&](std::size_t index, Site& site) {
                    AddObstacles(site, site.navigation.solids);
                    parts[index] = std::move(site.navigation);
                });
    NavGeometry whole;
    // Joined in the order of the pieces, so the result doesn't depend on which thread finished
    // first.
    for (const NavGeometry& part : parts) {
        whole.triangles.insert(whole.triangles.end(), part.triangles.begin(), part.triangles.end());
        whole.solids.insert(whole.solids.end(), part.solids.begin(), part.solids.end());
    }
    return whole;
}

}  // namespace Corvid::Content::City
