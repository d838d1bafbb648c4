#pragma once

#include <vector>

#include "bench/Recorder.h"
#include "platform/math/Vec3.h"

namespace Bench {

/// A field of posts and bodies that drive to and fro between them: the same scene, whether it is built in Bullet
/// alone or through the engine.
namespace PhysicsStreet {

inline constexpr int kStatics = 8400;  ///< The ground and its posts.
inline constexpr int kMovers = 40;
inline constexpr float kMoverMass = 1000.0f;  ///< Kilograms.
inline constexpr Platform::Vec3 kGroundSize{1000.0f, 1.0f, 600.0f};
inline constexpr Platform::Vec3 kPostSize{3.0f, 4.0f, 3.0f};
inline constexpr Platform::Vec3 kMoverSize{2.0f, 1.5f, 4.0f};

/// The middle of the `n`th static box, the ground being the first.
Platform::Vec3 StaticAt(int n);
Platform::Vec3 MoverAt(int n);

/// The push on a mover at `step`; it turns back every few seconds, so that none falls asleep.
Platform::Vec3 Push(int n, int step);

}  // namespace PhysicsStreet

/// Steps the scene in Bullet alone and through the engine in turns, so that both meet the same load, then again with
/// `inactive` switched-off bodies added. Gives the median time of a step of each.
std::vector<Figure> Physics(int inactive);

}  // namespace Bench
