#pragma once

namespace Corvid::Layer {

inline constexpr int kScenery = 0;  ///< Ground, buildings and all that blocks sight.
inline constexpr int kVolumes = 2;  ///< Breakable props and trigger volumes.
inline constexpr int kWheels = 8;
inline constexpr int kPeople = 9;    ///< AI people.
inline constexpr int kFriends = 10;  ///< The player and the partner.
inline constexpr int kScope = 11;
inline constexpr int kLoose = 12;  ///< AI ragdolls and loose props.
inline constexpr int kVehicles = 14;
inline constexpr int kPickups = 15;        ///< Pickups and markers.
inline constexpr int kCrowdBarriers = 16;  ///< Stop AI people, and nothing else.
inline constexpr int kInvisibleWalls = 17;
inline constexpr int kProjectiles = 19;
inline constexpr int kMapIcons = 20;
inline constexpr int kPlayerRagdoll = 21;
inline constexpr int kBack = 22;     ///< Sky, sea and skyline: never culled by distance.
inline constexpr int kPreview = 23;  ///< What only the shop's and the portraits' cameras see.
/// Unseen triggers that the cameras keep out of and nothing else meets: the wood and leaves of trees, and awnings.
inline constexpr int kCameraStops = 24;

}  // namespace Corvid::Layer
