#pragma once

// The named controls that only the HUD itself listens to.
namespace Corvid::Controls {

inline constexpr const char* kGas = "Gas";
inline constexpr const char* kReverse = "Reverse";
inline constexpr const char* kHandbrake = "Handbrake";
inline constexpr const char* kBoost = "Boost";

/// Looking round a vehicle.
inline constexpr const char* kOrbitX = "OrbitX";
inline constexpr const char* kOrbitY = "OrbitY";

}  // namespace Corvid::Controls
