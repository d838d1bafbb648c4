#pragma once

#include "content/city/Places.h"
#include "core/Prelude.h"

// What a race course is marked out with.
namespace Corvid::Content {

/// Each checkpoint, level and facing the way that one arrives.
std::vector<Pose> GatesOf(const City::Places::Course& course);

/// `turn` is the degrees by which the course goes on to the right; where that is much, chevrons in the ring say so.
void AddCourseRing(Object& point, float radius, float turn);
void AddFinishRing(Object& point, float radius);

/// A flagged pair at each checkpoint, red to port and green to starboard, and small ones that line the way between.
void BuildBuoys(Object& root, const City::Places::Course& course, float gateRadius);

}  // namespace Corvid::Content
