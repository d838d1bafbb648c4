#pragma once

#include <optional>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/scene/Layers.h"

namespace Platform {

class Collider;

struct RayHit {
    Collider* collider = nullptr;  ///< Good until the end of the frame.
    int piece = 0;                 ///< Which box of a BoxSetCollider; 0 for any other.
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
};

/// One box of a BoxSetCollider, or the whole of any other collider (piece 0).
struct ColliderPiece {
    Collider* collider = nullptr;
    int piece = 0;

    bool operator==(const ColliderPiece&) const = default;
};

/// Whether a query sees triggers.
enum class Triggers { Ignore, Hit };

/// Queries see every transform and collider as it is at the moment of the call. Directions need not be of unit length.
namespace Physics {

inline constexpr float kGravity = 9.81f;

/// The nearest hit. A ray ignores a collider that it starts in; `length` may be kInfinity, and 0 or less hits nothing.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask = kDefaultQueryMask,
                              Triggers triggers = Triggers::Ignore);

/// Refills `hits` with one hit for each collider that the moving sphere meets, leaving out those that it starts in.
/// Each box of a BoxSetCollider counts as a collider here.
void SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length, std::vector<RayHit>& hits,
                   LayerMask mask = kDefaultQueryMask, Triggers triggers = Triggers::Ignore);

/// The colliders that a shape touches, in order of creation.
std::vector<Collider*> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                     Triggers triggers = Triggers::Ignore);
/// Each box of a BoxSetCollider on its own, in order of creation and then of box.
std::vector<ColliderPiece> OverlapSpherePieces(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                               Triggers triggers = Triggers::Ignore);
std::vector<Collider*> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::Ignore);

/// All layers meet each other until told otherwise. It holds for contacts, triggers and wheels, not for queries.
void SetLayersMeet(int a, int b, bool meet);

}  // namespace Physics
}  // namespace Platform
