/*
 * Names the tags by which code tells scene objects apart.
 */
#pragma once

namespace Corvid::Tag {

// Objects have to carry this exact text, "PK", for IsPlayer and FindByTag to recognise the player.
inline constexpr const char* kPlayer = "PK";
inline constexpr const char* kHuman = "Human";
inline constexpr const char* kVehicle = "Vehicle";
inline constexpr const char* kLeftHandle = "LeftHandle";
inline constexpr const char* kRightHandle = "RightHandle";
inline constexpr const char* kHelicHandle = "HelicHandle";
inline constexpr const char* kTankHandle = "TankHandle";
inline constexpr const char* kBoatHandle = "BoatHandle";

}  // namespace Corvid::Tag
