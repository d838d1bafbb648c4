/*
 * Holds the layout as tables of corner points, with x growing eastwards and y northwards, and
 * sweeps them into paths. The canal's line serves twice: shifted, it gives the two lanes along its
 * banks, and StreetMap tests streets against it to find the bridges. DistrictAt is a separate
 * table of rectangles that labels a place.
 */
#include "content/city/plan/StreetPlan.h"

namespace Corvid::Content::City {
namespace {

// Measured from the canal's middle to the lane's. With a half width of 5 m, the nearer kerb stands
// 24 m from that middle.
constexpr float kQuayOffset = 29.0f;

Road Through(StreetKind kind, const std::vector<Vec2>& corners) {
    return {kind, Path::Swept(corners)};
}

// Runs clockwise, so the city is on its right. As a loop it starts midway between the last corner
// and the first, at (470, -100).
Path CoastRoad() {
    return Path::Swept(
        {{470, -150}, {470, -250},  {470, -350},  {420, -445},  {330, -462},  {250, -462},  {170, -462},  {60, -440},
         {-50, -462}, {-150, -470}, {-260, -478}, {-380, -455}, {-470, -340}, {-490, -220}, {-505, -110}, {-455, 30},
         {-480, 160}, {-515, 270},  {-470, 420},  {-340, 480},  {-230, 462},  {-130, 470},  {0, 480},     {170, 525},
         {330, 500},  {470, 450},   {510, 290},   {470, 160},   {470, 60},    {470, -50}},
        true);
}

}  // namespace

// Both ends reach past the coast road, so that road crosses the line twice and gets a bridge at
// either mouth.
const Path& CanalLine() {
    static const Path line = Path::Swept({{-150, -560},
                                          {-150, -400},
                                          {-150, -240},
                                          {-178, -110},
                                          {-178, -40},
                                          {-178, 40},
                                          {-150, 170},
                                          {-130, 320},
                                          {-130, 560}});
    return line;
}

// The coast road must stay first, because CutRoads closes the first road into a loop. Other roads
// overshoot their last junction on purpose: the street at x = -20 ends at y = 190, 10 m past the
// avenue it meets, so that a crossing is sure to be found. Where a road changes kind, both parts
// overshoot the same cross street: at y = -270 the lane ends at x = -115 and the avenue starts at
// -130, and both are cut at the canal's eastern lane between them.
std::vector<Road> Roads() {
    return {
        {kCoastRoad, CoastRoad()},
        {kLane, CanalLine().Shifted(-kQuayOffset)},
        {kLane, CanalLine().Shifted(kQuayOffset)},
        // South to north.
        Through(
            kLane,
            {{-275, -500}, {-272, -300}, {-292, -130}, {-292, -40}, {-292, 60}, {-262, 200}, {-280, 300}, {-262, 500}}),
        Through(kStreet, {{-20, -500}, {-20, 190}}),
        Through(kAvenue, {{80, -500}, {80, 540}}),
        Through(kStreet, {{180, -500}, {180, 190}}),
        Through(kAvenue, {{280, -500}, {280, 540}}),
        Through(kStreet, {{375, -280}, {375, 100}}),
        // North through the old town, then round the suburb and east past the park.
        Through(
            kLane,
            {{-372, -295}, {-398, -150}, {-375, 0}, {-372, 130}, {-392, 270}, {-375, 370}, {-270, 370}, {290, 370}}),
        // West to east.
        Through(kStreet, {{-285, -370}, {290, -370}}),
        Through(kLane, {{-520, -290}, {-380, -275}, {-260, -270}, {-200, -270}, {-115, -270}}),
        Through(kAvenue, {{-130, -270}, {490, -270}}),
        Through(kLane, {{-520, -195}, {-390, -175}, {-280, -186}, {-185, -176}}),
        Through(kStreet, {{-145, -180}, {290, -180}}),
        Through(kLane, {{-520, -78}, {-400, -98}, {-320, -90}, {-260, -90}, {-140, -90}}),
        Through(kStreet, {{-155, -90}, {490, -90}}),
        Through(kStreet, {{-500, -12}, {-390, 4}, {-320, 0}, {-260, 0}, {-140, 0}}),
        Through(kAvenue, {{-155, 0}, {290, 0}}),
        Through(kLane, {{-500, 98}, {-380, 86}, {-290, 94}, {-190, 88}}),
        Through(kStreet, {{-150, 90}, {490, 90}}),
        Through(kLane, {{-510, 176}, {-400, 196}, {-300, 180}, {-220, 180}, {-112, 180}}),
        Through(kAvenue, {{-128, 180}, {510, 180}}),
        Through(kLane, {{-530, 290}, {-400, 272}, {-290, 284}, {-155, 270}}),
    };
}

District DistrictAt(Vec2 point) {
    constexpr float kFar = 2000.0f;
    constexpr struct {
        Rect area;
        District district;
    } kAreas[] = {
        {{{280, -kFar}, {kFar, 180}}, District::Harbour},    {{{-kFar, -kFar}, {280, -370}}, District::Beachfront},
        {{{-150, -370}, {280, -270}}, District::Beachfront}, {{{-20, -270}, {280, 180}}, District::Downtown},
        {{{-kFar, -370}, {-20, 90}}, District::OldTown},     {{{-165, 90}, {-20, 180}}, District::OldTown},
        {{{-kFar, 90}, {-135, kFar}}, District::Suburb},     {{{-135, 370}, {80, kFar}}, District::Suburb},
    };
    // The first row that fits wins, and some areas overlap, so their order counts. (-100, -300)
    // lies in both a Beachfront and an OldTown area and comes out as Beachfront.
    for (const auto& row : kAreas) {
        if (row.area.Contains(point)) return row.district;
    }
    // Whatever no area covers is park, such as (0, 300).
    return District::Park;
}

}  // namespace Corvid::Content::City
