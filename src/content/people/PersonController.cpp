/*
 * Builds the animation controller that all people share, as six layers of named states,
 * transitions and, for some, a mask of bones. Game code steers it through parameters such as
 * "aiming", "weaponType" and "Water", and the conditions are laid out so that states of a layer do
 * not compete. Each layer lists its resting state first. Dances, reloads and the vehicle states
 * have no transition leading in, so they are reached by playing the state by name, and renaming
 * one breaks whoever plays it.
 */
#include "content/people/PersonController.h"

#include "content/people/clips/Motions.h"
#include "platform/animation/AnimatorController.h"

namespace Corvid::Content {
namespace {

constexpr float kGaitFade = 0.2f;
constexpr float kWeaponFade = 0.18f;

/// In the order of kHandlings, whose first is that of weapon type 1.
constexpr AnimId kHoldStates[] = {"Hold Pistol", "Hold Rifle", "Hold Minigun", "Hold Rocket", "Hold Flame"};
// Runs parallel to kHoldStates: the same index must mean the same gun in both, and in kHandlings.
constexpr AnimId kAimStates[] = {"Aim Pistol", "Aim Rifle", "Aim Minigun", "Aim Rocket", "Aim Flame"};

/// The conditions of someone who is neither swimming, falling nor on fire, and `more`.
std::vector<Condition> OnFoot(std::vector<Condition> more) {
    // Rules out just what leads to Swim, Fall and Burn, so a gait never competes with those three.
    more.insert(more.end(), {{"Water", false}, {"Falling", false}, {"Flame", false}});
    return more;
}

// Water outranks falling, and falling outranks fire. Each lower state demands that the higher
// flags are off, so someone who burns while he falls gets Fall, and once he lands, with "Falling"
// off, Burn.
AnimLayer BaseLayer() {
    AnimLayer layer{.states = {{"Locomotion", Motions::Locomotion()},
                               {"Sprint", Motions::Sprint()},
                               {"Crouch", Motions::Crouch()},
                               {"Aimed Steps", Motions::AimedSteps(false)},
                               {"Crouched Steps", Motions::AimedSteps(true)},
                               {"Swim", Motions::Swim()},
                               {"Fall", Motions::Fall()},
                               {"Burn", Motions::Burn()},
                               {"ADance", Motions::SwayDance()},
                               {"BDance", Motions::WaveDance()},
                               {"CDance", Motions::DiscoDance()},
                               {"DDance", Motions::BounceDance()}},
                    .transitions = {{.to = "Swim", .when = {"Water"}, .fade = 0.3f},
                                    {.to = "Fall", .when = {"Falling", {"Water", false}}, .fade = 0.3f},
                                    {.to = "Burn", .when = {"Flame", {"Water", false}, {"Falling", false}}}}};
    // Adds one change of gait on foot. The 0.0f is the exit time, so a gait may change at any
    // moment of the clip.
    const auto gait = [&](AnimId from, AnimId to, std::vector<Condition> when) {
        layer.transitions.push_back({from, to, OnFoot(std::move(when)), 0.0f, kGaitFade, true});
    };
    // "aiming" and "crouch" have four combinations, and each has one target: these three lines
    // take the ones where at least one is on, and the loop below takes both off, back to
    // Locomotion.
    gait({}, "Aimed Steps", {"aiming", {"crouch", false}});
    gait({}, "Crouched Steps", {"aiming", "crouch"});
    gait({}, "Crouch", {"crouch", {"aiming", false}});
    gait("Locomotion", "Sprint", {"sprint", Condition::Above("vertical", 0.5f)});
    // Sprint has its own way back, which is why the loop below leaves it out. Starting needs
    // forward speed as well; stopping needs only the flag to fall.
    gait("Sprint", "Locomotion", {{"sprint", false}});
    for (const AnimId from : {"Crouch", "Aimed Steps", "Crouched Steps", "Swim", "Fall", "Burn"}) {
        gait(from, "Locomotion", {{"aiming", false}, {"crouch", false}});
    }
    // A dance goes on until the person moves off, so whoever starts one need not stop it.
    for (const AnimId dance : {"ADance", "BDance", "CDance", "DDance"})
        gait(dance, "Locomotion", {Condition::Above("vertical", 0.1f)});
    return layer;
}

/// A layer with a state for each type of gun, which plays while `when` holds.
AnimLayer GunLayer(AnimId empty, std::span<const AnimId> names, Motion (*motion)(const Handling&),
                   const std::vector<Condition>& when) {
    // The empty state has no motion and stands for no gun. Type 0 belongs to bare hands, so index
    // i answers to weapon type i + 1: at i = 1, "Hold Rifle" plays kHandlings[1] while
    // "weaponType" is 2. kHandlings must be at least as long as `names`.
    AnimLayer layer{.states = {{empty}}};
    for (std::size_t i = 0; i < names.size(); ++i) {
        layer.states.push_back({names[i], motion(kHandlings[i])});
        layer.transitions.push_back({.to = names[i], .when = when, .fade = kWeaponFade});
        // Added to the transition's own copy of the conditions, so the next gun starts again from
        // a clean `when`.
        layer.transitions.back().when.emplace_back("weaponType", static_cast<int>(i) + 1);
    }
    return layer;
}

AnimLayer HoldLayer() {
    AnimLayer layer = GunLayer("Empty Hands", kHoldStates, Motions::Hold, {{"Water", false}, {"Flame", false}});
    // Conditions in one transition must all hold, so "any of these" takes one transition each.
    // Together they are the exact opposite of what holding a gun asks for, which leaves no case
    // without a target.
    for (const Condition& letGo : {Condition("weaponType", 0), Condition("Water"), Condition("Flame")}) {
        layer.transitions.push_back({.to = "Empty Hands", .when = {letGo}, .fade = kWeaponFade});
    }
    layer.mask = BonesFrom(Bone::LeftShoulder, Bone::RightHand);
    return layer;
}

// Like HoldLayer, but type 0 has a pose of its own here: aiming with bare hands raises the Guard.
// That is why the way back to "Empty Aim" asks about "aiming" and not about the weapon type.
AnimLayer AimLayer() {
    const std::vector<Condition> aiming{"aiming", {"Water", false}, {"Flame", false}};
    AnimLayer layer = GunLayer("Empty Aim", kAimStates, Motions::Aim, aiming);
    layer.states.push_back({"Guard", Motions::Guard()});
    layer.transitions.push_back({.to = "Guard", .when = aiming});
    layer.transitions.back().when.emplace_back("weaponType", 0);
    for (const Condition& lower : {Condition("aiming", false), Condition("Water"), Condition("Flame")}) {
        layer.transitions.push_back({.to = "Empty Aim", .when = {lower}, .fade = 0.25f});
    }
    layer.mask = kUpperBody;
    return layer;
}

// One-off actions of the upper body, so the legs keep walking below them. A punch can follow a
// punch only from exit time 0.7, which lets the first blow land before the next begins. Fright
// starts only from the empty state, so it never cuts off a punch or a reload, and only in someone
// unarmed who is not aiming.
AnimLayer ActionLayer() {
    AnimLayer layer{
        .states = {{"Empty Action"},
                   {"Punch", Motions::Punches()},
                   {"Rifle Reload", Motions::RifleReload()},
                   {"RPG_Reload", Motions::RocketReload()},
                   {"Fright", Motions::Fright()}},
        .transitions = {{.to = "Punch", .when = {"punch"}, .fade = 0.06f},
                        {.from = "Punch", .to = "Punch", .when = {"punch"}, .exitTime = 0.7f, .fade = 0.06f},
                        {.from = "Empty Action",
                         .to = "Fright",
                         .when = {"Fear", {"weaponType", 0}, {"aiming", false}},
                         .fade = 0.1f},
                        {.from = "Fright", .to = "Empty Action", .when = {"aiming"}}},
        .mask = kUpperBody};
    // Has no condition, only an exit time, so each action ends by itself and nobody has to clear
    // it.
    layer.transitions.push_back({.to = "Empty Action", .exitTime = 0.92f, .fade = 0.2f});
    return layer;
}

AnimLayer DrivingLayer() {
    // The sequences clear their flag early and then wait for the clip, so each exit lies just past the last such wait.
    // Clips on a bike follow each other with jumps of the root that a fade would show.
    constexpr float kSeatFade = 0.1f;
    // Leaving takes both the flag off and the exit time reached. With 0.51, a "DriveCar" cleared
    // early in the clip still lets it run to 0.51 first, while "Pulled" with 0.0f ends as soon as
    // its flag falls.
    const auto leave = [](AnimId state, AnimId flag, float exitTime) {
        return Transition{state, "Empty Override", {{flag, false}}, exitTime, kGaitFade};
    };
    return {.states = {{"Empty Override"},
                       {"Drive Car", Motions::DriveCar(), kSeatFade},
                       {"Passenger", Motions::Passenger(), kSeatFade},
                       {"Drive Bike", Motions::DriveBike()},
                       {"Pulled", Motions::Pulled()}},
            .transitions = {leave("Drive Car", "DriveCar", 0.51f), leave("Passenger", "PasTaxi", 0.51f),
                            leave("Drive Bike", "DriveBike", 0.81f), leave("Pulled", "Pulled", 0.0f)}};
}

// Drivers do not flinch, so a hit cannot pull their upper body out of the driving pose. The flinch
// fades out from 0.45, well before its end, which keeps it short.
AnimLayer FlinchLayer() {
    const std::vector<Condition> hit{"damage", {"DriveCar", false}, {"DriveBike", false}};
    return {.states = {{"Empty Flinch"}, {"Flinch", Motions::Flinches()}},
            .transitions = {{.to = "Flinch", .when = hit, .fade = 0.07f},
                            {.to = "Empty Flinch", .exitTime = 0.45f, .fade = 0.2f}},
            .mask = BonesFrom(Bone::Spine, Bone::Head)};
}

}  // namespace

// Built on the first call and then shared, so people differ only in their Animators. The place in
// this list is the layer's number, which callers count on, so a new layer goes at the end.
const ControllerPtr& PersonController() {
    static const ControllerPtr controller =
        MakeController({BaseLayer(), HoldLayer(), AimLayer(), ActionLayer(), DrivingLayer(), FlinchLayer()});
    return controller;
}

}  // namespace Corvid::Content
