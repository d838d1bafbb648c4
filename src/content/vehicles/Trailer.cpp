/*
 * Builds the two-wheeled trailer around its coupling, so that the road lies at -kHitchHeight and
 * not at zero. The root gets the body, colliders, model and shadow; each wheel is then added as a
 * sprung collider plus a separate visible hub, and the hubs are handed to TrailerWheels. Wheel
 * size, track and tyre model come from the truck, so changing the truck's handling changes the
 * trailer too.
 */
#include "content/vehicles/Fittings.h"
#include "content/vehicles/model/CarShape.h"
#include "content/vehicles/model/CraftModels.h"
#include "core/hub/Layer.h"
#include "missions/trailer/TrailerProps.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/WheelCollider.h"

namespace Corvid::Content {
namespace {

using namespace Fittings;
using Size = TrailerSize;

constexpr float kMass = 160.0f;  ///< As light as it is towed.
constexpr float kTravel = 0.3f;

/// Gives the hub, which spins.
Object& AddWheel(Object& root, float side) {
    const CarHandling& truck = HandlingOf(CarKind::Truck);
    static const MeshPtr mesh = Mesh::Make(WheelModel(truck.wheelRadius, ShapeOf(CarKind::Truck).wheel));
    // With the truck's 0.5 m wheels the height is 0.5 - 1.2 = -0.7, which puts the tyre's foot on
    // the road.
    const Vec3 centre{0.5f * side * truck.track, truck.wheelRadius - kHitchHeight, Size::kAxle};
    constexpr float kCarried = 0.3f * kMass;

    // Mounted half the travel too high, because the load presses the spring down by just that
    // much.
    auto& wheel = root.AddChild("Wheel", At(centre + kUp * (0.5f * kTravel))).Add<WheelCollider>();
    wheel.Self().SetLayer(Layer::kWheels);
    wheel.radius = truck.wheelRadius;
    wheel.mass = 5.0f;
    wheel.suspensionDistance = kTravel;
    wheel.spring = kCarried * Physics::kGravity / (0.5f * kTravel);
    // Half of critical damping, which would be twice this root.
    wheel.damper = std::sqrt(wheel.spring * kCarried);

    Object& hub = root.AddChild("Hub", At(centre));
    // One mesh serves both sides, turned half round on the left.
    Show(hub.AddChild("Tyre", At(kZero, side < 0.0f ? 180.0f : 0.0f)), mesh);
    return hub;
}

}  // namespace

TrailerWheels& BuildTrailer(Object& root) {
    static const MeshPtr mesh = Mesh::Make(ModelTrailer());
    constexpr float kLength = Size::kFront - Size::kRear, kMiddle = 0.5f * (Size::kFront + Size::kRear);
    root.name = StopPlaceTrailer::kTrailerName;
    root.SetLayer(Layer::kVehicles);
    root.Add<Body>({.mass = kMass, .angularDrag = 1.0f, .kinematic = true}).SetCentreOfMass({0.0f, -0.6f, kMiddle});
    root.Add<BoxCollider>(
        {.size = {Size::kWidth, Size::kHeight, kLength}, .centre = {0.0f, 0.5f * Size::kHeight, kMiddle}});
    // The legs, on which it comes down when it is left.
    root.Add<BoxCollider>({.size = {1.7f, 0.9f, 0.3f}, .centre = {0.0f, -0.45f, -2.3f}});
    Show(root, mesh, Finish::PaintMaterial(Palette::kTeal));
    // Lowered to the road on a child of its own, since the root is at hitch height.
    AddShadow(root.AddChild("Shadow", At({0.0f, -kHitchHeight, kMiddle})), {Size::kWidth, 0.0f, kLength});

    auto& wheels = root.Add<TrailerWheels>();
    wheels.leftWheelTr = AddWheel(root, -1.0f);
    wheels.rightWheelTr = AddWheel(root, 1.0f);
    return wheels;
}

}  // namespace Corvid::Content
