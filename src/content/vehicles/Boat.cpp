/*
 * Builds the boat with its hull, collider, seat and spray, and hands the moving parts to a
 * BoatController. The hull is made on the first call and shared afterwards.
 */
#include "content/effects/Effects.h"
#include "content/vehicles/Fittings.h"
#include "content/vehicles/model/CraftModels.h"
#include "core/hub/Layer.h"
#include "core/hub/Tag.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "vehicles/craft/BoatController.h"

namespace Corvid::Content {

using namespace Fittings;

BoatController& BuildBoat(Object& root) {
    static const Finish::Shell hull = Finish::Split(ModelBoat());
    constexpr Color kPaint = Color::Hex(0xE2533F);
    root.name = "Boat";
    root.tag = Tag::kVehicle;
    root.SetLayer(Layer::kVehicles);
    // A kinematic body is not moved by forces or collisions, so the boat goes only where code puts
    // it.
    root.Add<Body>({.mass = 500.0f, .useGravity = false, .kinematic = true, .freeze = Freeze::Rotation});
    root.Add<BoxCollider>({.size = kBoatSize, .centre = kUp * 0.2f});
    Show(root, hull, Finish::PaintMaterial(kPaint));
    AddLoop(root, Sound::EngineBoat, 0.8f).minDistance = 10.0f;
    // Wide and tall, so that it is reached from a jetty as well as from the water.
    AddHandle(root, Tag::kBoatHandle, {}, kBoatSize + Vec3{5.0f, 5.0f, 3.0f});

    auto& boat = root.Add<BoatController>();
    boat.sit = root.AddChild("Seat", At(kBoatSeat));
    // High enough to stay above the water when the bow lifts.
    Object& wake = root.AddChild("Wake", At({0.0f, 0.35f, -0.5f * kBoatSize.z}));
    boat.spray = AddBoatSpray(wake);
    // Placed relative to the wake: 3 ahead of the stern and, at 0.35 less 0.3, just above the
    // root's origin. Only the stern's spray is handed to the controller.
    for (const float side : {-1.0f, 1.0f})
        AddBoatSpray(wake.AddChild("Bow wave", At({0.5f * side * kBoatSize.x, -0.3f, 3.0f})));
    // Both curves begin and end at zero, so a repeat joins without a jerk. Idling lifts by up to
    // 0.07, while driving forward dips by up to 0.04.
    boat.idleLift = Curve::Eased({{0.0f, 0.0f}, {0.5f, 0.07f}, {1.0f, 0.0f}});
    boat.forwardLiftCurve = Curve::Eased({{0.0f, 0.0f}, {0.5f, -0.04f}, {1.0f, 0.0f}});
    return boat;
}

}  // namespace Corvid::Content
