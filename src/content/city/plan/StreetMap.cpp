/*
 * Answers questions about the finished map: where a point on a street lies, and which street,
 * block or plot edge is nearest to a place. Methods that take a Way convert it to the street's own
 * direction first, so stored distances exist in one direction only. The nearest searches go
 * through the whole list on each call and need it to hold something.
 */
#include "content/city/plan/StreetMap.h"

namespace Corvid::Content::City {
namespace {

constexpr float kBridgeRise = 0.8f;

const Path& NearestFront(const Block& block, Vec2 point) {
    return *std::ranges::min_element(block.fronts, {}, [&](const Path& front) { return front.DistanceTo(point); });
}

}  // namespace

Vec3 Street::Point(float along, float right) const {
    // The squared sine starts and ends level, so the bridge meets its mouths without a kink. A
    // quarter of the way over it has risen 0.4 m.
    const float rise = bridge ? kBridgeRise * Square(std::sin(kPi * InverseLerp(start, end, along))) : 0.0f;
    return Lift(path.Beside(along, right), kStreetLevel + rise);
}

const StreetMap& StreetMap::Get() {
    static const StreetMap map;
    return map;
}

Vec3 StreetMap::Point(Way way, float along, float right) const {
    const Street& street = StreetOf(way);
    // Going back, the side flips along with the distance: on a 100 m street, 30 m along and 5 m
    // right becomes 70 m along and 5 m left.
    return way.forward ? street.Point(along, right) : street.Point(street.path.Length() - along, -right);
}

Vec2 StreetMap::HeadingAt(Way way, float along) const {
    const Path& path = StreetOf(way).path;
    return way.forward ? path.HeadingAt(along) : -path.HeadingAt(path.Length() - along);
}

float StreetMap::Start(Way way) const {
    const Street& street = StreetOf(way);
    return way.forward ? street.start : street.path.Length() - street.end;
}

const Block& StreetMap::Shore() const {
    return *std::ranges::find(blocks, Block::Kind::Shore, &Block::kind);
}

const Block& StreetMap::BlockNear(Vec2 point) const {
    const Block* nearest = nullptr;
    float least = kInfinity;
    for (const Block& block : blocks) {
        const float distance = NearestFront(block, point).DistanceTo(point);
        if (distance >= least) continue;
        least = distance;
        nearest = &block;
    }
    return *nearest;
}

Pose StreetMap::Frontage(Vec2 point) const {
    const Path& front = NearestFront(BlockNear(point), point);
    const float along = front.Nearest(point);
    // Fronts run with their plot on the right, so the right of the heading looks in.
    return At(Lift(front.At(along)), Bearing(RightOf(front.HeadingAt(along))));
}

const Street& StreetMap::StreetNear(Vec2 point) const {
    return *std::ranges::min_element(streets, {}, [&](const Street& street) { return street.path.DistanceTo(point); });
}

Pose StreetMap::Kerbside(Vec2 point, float fromKerb) const {
    constexpr float kClearOfCrossing = kCrossingLength + 6.0f;
    const Street& street = StreetNear(point);
    const float along =
        Clamp(street.path.Nearest(point), street.start + kClearOfCrossing, street.end - kClearOfCrossing);
    const Vec2 heading = street.path.HeadingAt(along);
    // Traffic keeps right, so a point left of the street's direction gets the reversed heading. On
    // a half width of 6 m, `fromKerb` 1 stands 5 m from the centre line, and -1 stands 7 m out,
    // raised to the pavement.
    const float side = Sign(Dot(point - street.path.At(along), RightOf(heading)));
    const Vec3 onRoad = street.Point(along, side * (street.kind.halfWidth - fromKerb));
    return At(onRoad + kUp * (fromKerb < 0.0f ? kKerbHeight : 0.0f), Bearing(heading * side));
}

}  // namespace Corvid::Content::City
