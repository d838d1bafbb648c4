#pragma once

#include "platform/scene/Find.h"
#include "population/traffic/AIVehicle.h"

namespace Corvid {

/// The car or bike that stands nearest to `place`.
inline Object& CarParkedAt(const Pose& place) {
    const auto distance = [&](const AIVehicle* car) { return Distance(car->Self().Position(), place.position); };
    return std::ranges::min(FindAllByType<AIVehicle>(), {}, distance)->Self();
}

}  // namespace Corvid
