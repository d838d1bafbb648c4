#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace Corvid::Content {

// Each is about half a metre across, round its object's origin, and looks the same from the front and from behind.
void BuildBanknotes(Object& object);
void BuildPoliceStar(Object& object);
void BuildSaveDisk(Object& object);

/// A ring on the ground with light rising from it, which also shows at night.
void BuildHalo(Object& object, Color color, float radius, float height);

/// Stands on its object's origin with its screen towards +z.
void BuildCashMachine(Object& object, bool broken);
inline constexpr Vec3 kCashMachineSize{1.15f, 2.3f, 0.8f};

}  // namespace Corvid::Content
