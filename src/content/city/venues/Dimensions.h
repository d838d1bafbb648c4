#pragma once

#include "content/city/plan/Levels.h"

// The measures that a venue's model and its Places must agree on, in the frame of its lot.

namespace Corvid::Content::City {

/// A room, measured on the inside.
struct Hall {
    float x;      ///< Of its middle.
    float front;  ///< The z of its front wall.
    Vec3 size;
    Vec2 door;
};

inline constexpr Hall kWorkshop{4.0f, 10.0f, {13.0f, 7.5f, 17.0f}, {6.5f, 4.4f}};
inline constexpr Hall kHomeGarage{12.0f, 11.0f, {7.0f, 4.4f, 10.0f}, {4.8f, 3.2f}};
inline constexpr Hall kRangeRoom{0.0f, 1.0f, {18.0f, 6.5f, 39.0f}};
inline constexpr Hall kClubRoom{0.0f, 2.0f, {27.0f, 8.5f, 32.0f}};

inline constexpr float kRangeCounter = 11.0f;
inline constexpr float kRangeRows[] = {19.0f, 25.0f, 31.0f};
inline constexpr Vec2 kDanceFloor{0.0f, 20.0f};

inline constexpr Vec2 kPoliceGate{22.0f, 8.0f};
inline constexpr float kPoliceGateWidth = 8.0f;

inline constexpr float kSniperRoofHeight = 19.6f;
inline constexpr float kCarParkHeight = 10.2f;
inline constexpr Vec2 kCarParkLookout{19.6f, -0.6f};  ///< A turret on the corner, which sees down both streets.

inline constexpr Vec2 kClockTower{10.0f, 33.0f};
inline constexpr float kClockTowerWidth = 8.0f;
inline constexpr Vec2 kPond{-8.0f, 84.0f};
inline constexpr Vec2 kBandstand{40.0f, 48.0f};

inline constexpr Vec2 kArenaCentre{0.0f, 82.0f};
inline constexpr Vec2 kArenaSize{120.0f, 98.0f};
inline constexpr float kArenaCorner = 28.0f;
inline constexpr float kArenaBarrier = 2.6f;  ///< The height from which the stands rise, and that to which they do.
inline constexpr float kArenaRim = 15.0f;
inline constexpr float kStandDepth = 19.0f;
inline constexpr float kArenaGateway = 10.0f;

inline constexpr float kJettyX[] = {-26.0f, 0.0f, 26.0f};
inline constexpr float kPierHead = 110.0f;  ///< Where it widens.
inline constexpr float kPierHeadHalfWidth = 26.0f;
inline constexpr Vec3 kWheelHub{0.0f, 23.0f, 136.0f};  ///< On the pier.

/// On the plan, roughly.
inline constexpr Vec2 kLighthouse{-465.0f, -430.0f};

}  // namespace Corvid::Content::City
