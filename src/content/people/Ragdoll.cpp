/*
 * Hangs a body and a capsule on the main bones and joins each to its parent, from the pelvis
 * outwards. All of it starts dormant, with bodies kinematic and colliders off, so the animation
 * moves the bones until the ragdoll is released. BuildRagdoll needs `anim` and `isAI` to be set
 * already.
 */
#include "content/people/Ragdoll.h"

#include "content/people/model/Skeleton.h"
#include "core/hub/Layer.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"

namespace Corvid::Content {
namespace {

/// A capsule along a bone. Masses are close to each other, which keeps the joints steady.
struct Part {
    float mass;
    float radius;
    float from;  ///< Its two tips, as heights from the bone.
    float to;
    JointSetup joint;  ///< Twist is pitch: positive swings a hanging limb back.
};

constexpr float kDrag = 0.15f;
constexpr float kAngularDrag = 2.5f;

// The root of the chain: it has no parent, so its joint goes unused.
const Part kPelvis{9.0f, 0.125f, -0.13f, 0.16f};
const Part kChest{10.0f, 0.135f, -0.06f, 0.27f, {.anchor = kUp * -0.08f, .twistLow = -20.0f, .twistHigh = 45.0f}};
const Part kHead{
    4.0f, 0.115f, -0.02f, 0.25f, {.twistLow = -35.0f, .twistHigh = 35.0f, .swing1 = 35.0f, .swing2 = 30.0f}};
const Part kUpperArm{
    3.5f, 0.05f, -0.29f, -0.04f, {.twistLow = -130.0f, .twistHigh = 55.0f, .swing1 = 65.0f, .swing2 = 65.0f}};
// Bends one way only, like an elbow, from -135 to 0; the shin's range is the reverse, 0 to 125.
const Part kLowerArm{
    3.0f, 0.045f, -0.37f, 0.0f, {.twistLow = -135.0f, .twistHigh = 0.0f, .swing1 = 8.0f, .swing2 = 8.0f}};
const Part kThigh{
    6.0f, 0.075f, -0.42f, -0.04f, {.twistLow = -90.0f, .twistHigh = 25.0f, .swing1 = 30.0f, .swing2 = 30.0f}};
const Part kShin{4.5f, 0.065f, -0.48f, 0.0f, {.twistLow = 0.0f, .twistHigh = 125.0f, .swing1 = 5.0f, .swing2 = 5.0f}};

Body& AddPart(StatesManager& character, Bone bone, const Part& part, Body* parent) {
    Object& object = character.anim->BoneObject(bone);
    object.SetLayer(character.isAI ? Layer::kLoose : Layer::kPlayerRagdoll);
    Body& body = object.Add<Body>({.mass = part.mass, .drag = kDrag, .angularDrag = kAngularDrag, .kinematic = true});
    // For the thigh, tips at -0.42 and -0.04 give a height of 0.38 centred at -0.23, below the
    // bone.
    auto& collider = object.Add<CapsuleCollider>(
        {.radius = part.radius, .height = part.to - part.from, .centre = kUp * (0.5f * (part.from + part.to))});
    collider.SetEnabled(false);
    if (parent) {
        JointSetup joint = part.joint;
        joint.connected = parent;
        object.Add<Joint>(joint);
    }
    // Both lists grow together, so one index means the same part in each.
    character.ragdollRigids.push_back(body);
    character.ragdollColliders.push_back(collider);
    return body;
}

}  // namespace

void BuildRagdoll(StatesManager& character) {
    Body& pelvis = AddPart(character, Bone::Hips, kPelvis, nullptr);
    Body& chest = AddPart(character, Bone::Chest, kChest, &pelvis);
    AddPart(character, Bone::Head, kHead, &chest);
    // The inner call runs first, because the forearm and shin need the body of the limb above
    // them.
    for (const BodySide& side : kBodySides) {
        AddPart(character, side.lowerArm, kLowerArm, &AddPart(character, side.upperArm, kUpperArm, &chest));
        AddPart(character, side.lowerLeg, kShin, &AddPart(character, side.upperLeg, kThigh, &pelvis));
    }
    character.pelColPos = pelvis.Self();
    // For AI people the pelvis object is also switched off here and kept in `root`, through which
    // it can be woken; the player's stays active.
    if (!character.isAI) return;
    character.root = pelvis.Self();
    character.root->SetActive(false);
}

}  // namespace Corvid::Content
