/*
 * Keeps a vehicle parked at a place. Once a second OnFrame gives up one that IsLost finds
 * abandoned, and calls Park when none is left and IsFree finds the place clear. Park also measures
 * the room that IsFree checks.
 */
#include "vehicles/entry/VehicleStand.h"

#include "core/hub/GameManager.h"
#include "core/hub/Layer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sight.h"

namespace Corvid {
namespace {

constexpr float kLookEvery = 1.0f;           ///< Seconds.
constexpr Vec3 kSomeRoom{1.5f, 1.0f, 2.5f};  ///< Half a car, for one whose colliders are all asleep.
constexpr float kAway = 10.0f;               ///< Metres from the place beyond which one has been taken off it.
/// Whoever and whatever stands here keeps the place taken. The ground and the buildings do not.
constexpr LayerMask kInTheWay = MaskOf(Layer::kVehicles) | MaskOf(Layer::kPeople) | MaskOf(Layer::kFriends) |
                                MaskOf(Layer::kLoose) | MaskOf(Layer::kPlayerRagdoll);

Bounds Room(const Object& vehicle) {
    Bounds room;
    for (const Collider* collider : vehicle.GetAllInChildren<Collider>()) {
        // Triggers are left out, as they reach beyond the solid body.
        if (!collider->IsTrigger()) room.Grow(collider->WorldBounds());
    }
    return room;
}

}  // namespace

Object& VehicleStand::Park() {
    Object& fresh = Instantiate(vehicle, Self().Position(), Self().Rotation());
    parked = fresh;
    if (const auto* body = fresh.GetInChildren<MeshRenderer>()) drawDistance = body->drawDistance;
    // Measured once, in world space, and kept for later vehicles, so the stand must not move or
    // turn.
    if (room.IsEmpty()) room = Room(fresh);
    // Centred 1 m up with a half height of 1 m, the box reaches from the ground to 2 m.
    if (room.IsEmpty()) room = Bounds::Around(Self().Position() + kUp, kSomeRoom);
    return fresh;
}

void VehicleStand::OnFrame() {
    nextLook -= Time::Delta();
    if (nextLook > 0.0f) return;
    nextLook = kLookEvery;
    if (!GameManager::instance || !GameManager::instance->player) return;
    if (parked && IsLost(*parked)) parked->Destroy();
    if (!parked && IsFree()) Park();
}

bool VehicleStand::IsLost(const Object& left) const {
    if (left.IsDoomed() || GameManager::instance->player->IsWithin(left)) return false;
    // One within 10 m of its place stays, however far off the player is. The costlier look at each
    // renderer comes last.
    if (Distance(left.Position(), Self().Position()) < kAway) return false;
    if (SquaredDistanceToPlayer(left.Position()) < Square(lostDistance)) return false;
    return std::ranges::none_of(left.GetAllInChildren<MeshRenderer>(),
                                [](const MeshRenderer* part) { return part->IsSeen(); });
}

bool VehicleStand::IsFree() const {
    if (IsSeenAt(room, Layer::kVehicles, drawDistance)) return false;
    // No rotation is passed, because the room is already aligned with the world's axes.
    return Physics::OverlapBox(room.Centre(), room.HalfSize(), {}, kInTheWay).empty();
}

}  // namespace Corvid
