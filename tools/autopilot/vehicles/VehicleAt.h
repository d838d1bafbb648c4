#pragma once

#include <stdexcept>

#include "core/hub/Layer.h"
#include "platform/scene/Find.h"

namespace Corvid {

/// The root of the vehicle that is parked on `place`. Throws when there is none.
inline Platform::Object& VehicleAt(const Platform::Pose& place) {
    constexpr float kWithin = 3.0f;  ///< Metres.
    for (Platform::Object* root : Platform::RootObjects()) {
        const bool there = Distance(root->Position(), place.position) < kWithin;
        if (there && root->IsActive() && root->Layer() == Layer::kVehicles) return *root;
    }
    throw std::runtime_error("no vehicle is parked there");
}

}  // namespace Corvid
