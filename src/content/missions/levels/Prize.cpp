/*
 * Dresses an object as a prize: a trigger to be touched, a beacon, a pointer and a slowly turning
 * model, all sized from the one reach. With a reach of 1.5 m, the model hangs 1.05 m up.
 */
#include "content/missions/levels/Prize.h"

#include "content/missions/Markers.h"
#include "core/hub/Layer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/Collider.h"

namespace Corvid::Content {

void MakePrize(Object& root, const Template& model, float reach, Color color) {
    root.SetLayer(Layer::kPickups);
    root.Add<SphereCollider>({.radius = reach, .centre = kUp, .trigger = true});
    AddBeacon(root, 0.6f * reach, 0.45f * reach, color);
    AddPointer(root, 1.4f * reach, 0.5f * reach, color);
    model(root.AddChild("Model", At(kUp * (0.7f * reach))));
    // The track finds the child by its name, "Model", so the two must match. Even steps of 120
    // degrees a second end at 360, which looks like 0, so the loop shows no jump.
    AnimClip spin = AnimClip().Turn("Model", {{0.0f, kZero},
                                              {1.0f, kUp * 120.0f, Ease::Linear},
                                              {2.0f, kUp * 240.0f, Ease::Linear},
                                              {3.0f, kUp * 360.0f, Ease::Linear}});
    root.Add<Animator>(MakeController({{.states = {{"Idle", spin.Loop()}}}}));
}

}  // namespace Corvid::Content
