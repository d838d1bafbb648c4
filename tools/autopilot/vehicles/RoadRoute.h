#pragma once

#include <optional>
#include <vector>

#include "platform/math/Pose.h"

namespace Corvid {

/// A way for a vehicle from `from` to `to`, both included: out to the nearest street, along its right-hand lanes, and
/// in again. It turns round only where that saves a long way. With `heading` it passes the street nearest to `to` going
/// that way.
std::vector<Platform::Vec3> RoadRoute(const Platform::Pose& from, Platform::Vec3 to,
                                      std::optional<Platform::Vec3> heading = {});

/// The same without regard to lanes: straight where nothing stands between, and otherwise round it.
std::vector<Platform::Vec3> OpenRoute(Platform::Vec3 from, Platform::Vec3 to);

}  // namespace Corvid
