#pragma once

#include <array>
#include <optional>

#include "content/vehicles/Handling.h"
#include "platform/math/Color.h"

// Every vehicle, modelled and wired. Each builder makes `root` the vehicle, and is called inside a template. The origin
// lies on the ground under the middle, unless a comment says otherwise.
namespace Corvid {
class BoatController;
class TrailerWheels;
}  // namespace Corvid

namespace Corvid::Content {

/// What becomes of a car or bike that is far away and unseen, or blown up.
enum class Disposal {
    Destroyed,  ///< It is destroyed.
    Pooled,     ///< It goes back to the traffic's or the police's pool.
    Kept,       ///< Its despawner is disabled until the player has taken it; then it is destroyed.
};

struct VehicleOptions {
    std::optional<Color> paint;  ///< Left out: the kind's livery, or else a colour drawn from Random().
    Disposal disposal = Disposal::Destroyed;
    bool dormant = false;  ///< A car that costs nothing until the player reaches for it; see CarEnable.
    bool locked = false;   ///< A car without handles.
};

/// It stands empty with its engine off. Police, SwatVan, ArmyJeep and Taxi have four doors and seats (front left, front
/// right, rear right, rear left), and the rest two. The first three have a light bar and their `hashPolVehicle`, and
/// count as `policeAI` when pooled. The Truck has the hitch that a trailer needs.
AIVehicle& BuildCar(Object& root, CarKind kind, const VehicleOptions& options = {});
Template CarTemplate(CarKind kind, const VehicleOptions& options = {});

enum class BikeKind { Sport, Cruiser };

AIVehicle& BuildBike(Object& root, BikeKind kind, const VehicleOptions& options = {});
Template BikeTemplate(BikeKind kind, const VehicleOptions& options = {});

/// Metres from the road up to the truck's hitch and to the trailer's coupling.
inline constexpr float kHitchHeight = 1.2f;

/// Its origin is its coupling, and it stretches about 8 m back from there. Its body is kinematic until it is hitched.
TrailerWheels& BuildTrailer(Object& root);

HelicopterController& BuildHelicopter(Object& root);

/// Its origin lies at the water line; set its `waterLevel`.
BoatController& BuildBoat(Object& root);

/// An enemy's has no handle, and still needs its AITank or AITankScene.
Tank& BuildTank(Object& root, Fraction side);

/// A tank to look at, with no rules.
void BuildTankModel(Object& root);

/// For the pool PoolTags::kTankRocket.
void BuildTankShell(Object& root);

struct GunshipParts {
    Object& nose;                 ///< The whole airframe, which pitches about the origin.
    std::array<Object*, 2> guns;  ///< Empty muzzles under the stub wings, facing forward.
    Vec3 size;                    ///< Of the box about the origin that holds the fuselage.
};

/// The enemy gunship with turning rotors, and no rules, body or collider. Its origin is the middle of its fuselage.
GunshipParts BuildGunshipModel(Object& root);

}  // namespace Corvid::Content
