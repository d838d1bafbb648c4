/*
 * Builds people through the model builder and checks what their animator and meshes do: which
 * parameters and states exist, whether feet slide, when driving clips end, when a dance stops and
 * how many triangles each look costs. The bodies get no velocity of their own here. The foot test
 * therefore adds the speed that the game would give to the speed of the heel in the clip, and
 * expects the two to cancel out.
 */
#include "content/people/PersonModel.h"

#include "content/people/Pace.h"
#include "content/people/PersonController.h"
#include "core/character/StatesManager.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "vehicles/entry/SeatMoves.h"

namespace Corvid::Content {
namespace {

class PersonModelTest : public EngineTest {
protected:
    // Each call makes another object, so every round of a loop starts with fresh parameters
    // instead of the flags that the round before has set.
    static Animator& Person() { return BuildPersonModel(Object::Create("Person"), Role::Player); }
};

TEST_F(PersonModelTest, TheControllerHasEveryNameThatTheGameAsksFor) {
    const AnimatorController& controller = *PersonController();
    const StatesManager::HashContainer ids;
    // A negative index means that the controller lacks the name. The list's type is spelled out
    // because ids and plain strings are mixed in it, from which no single element type could be
    // deduced.
    for (const AnimId parameter : std::initializer_list<AnimId>{
             ids.vertical,     ids.horizontal, ids.crouch,  ids.aiming,      ids.sprint,   ids.weaponType,
             ids.damageRandom, ids.damage,     ids.punch,   ids.punchRandom, ids.flame,    ids.falling,
             ids.swim,         "Fear",         "CarStatus", "DriveCar",      "BikeStatus", "DriveBike",
             "PulledStatus",   "Pulled",       "PasStatus", "PasTaxi"}) {
        EXPECT_GE(controller.FindParameter(parameter), 0) << parameter.name;
    }
    const struct {
        int layer;
        std::vector<AnimId> states;
    } places[] = {{0, {"ADance", "BDance", "CDance", "DDance"}},
                  {3, {"Rifle Reload", "RPG_Reload"}},
                  {kDrivingLayer, {"Empty Override", "Drive Car", "Drive Bike", "Pulled", "Passenger"}}};
    for (const auto& place : places) {
        for (const AnimId state : place.states) EXPECT_GE(controller.layers[place.layer].Find(state), 0) << state.name;
    }
}

TEST_F(PersonModelTest, APlantedFootKeepsStillOnTheGround) {
    // The stick values drive the blend and the velocity is the speed the game pairs with them, so
    // a stick of 0.3 goes with 0.3 of the running speed. A new gait needs both.
    const struct {
        const char* flag;
        Vec2 stick;
        Vec3 velocity;
    } gaits[] = {{nullptr, {0.0f, 0.2f}, kForward * 0.2f * Pace::kRun},
                 {nullptr, {0.0f, 0.3f}, kForward * 0.3f * Pace::kRun},
                 {nullptr, {0.0f, 1.0f}, kForward * Pace::kRun},
                 {nullptr, {0.0f, 1.2f}, kForward * 1.2f * Pace::kRun},
                 {"sprint", {0.0f, 1.0f}, kForward * Pace::kSprint},
                 {"crouch", {0.0f, 1.0f}, kForward * Pace::kCrouch},
                 {"aiming", {1.0f, 0.0f}, kRight * Pace::kAim},
                 {"aiming", {-1.0f, -1.0f}, Vec3{-1.0f, 0.0f, -1.0f}.Normalized() * Pace::kAim}};
    for (const auto& gait : gaits) {
        Animator& person = Person();
        person.SetFloat("horizontal", gait.stick.x);
        person.SetFloat("vertical", gait.stick.y);
        if (gait.flag) person.SetBool(gait.flag, true);
        Seconds(0.5f);

        // Just after the left step is heard.
        const auto phase = [&] { return Repeat(person.NormalizedTime(0), 1.0f); };
        // The window is 0.04 of a cycle wide, and some frame must fall into it while the heel
        // bears the weight.
        ASSERT_TRUE(RunUntil([&] { return phase() > 0.16f && phase() < 0.2f; }, 2.0f));
        const Object& foot = person.BoneObject(Bone::LeftFoot);
        // A point in the foot bone's own space, which ToWorld carries along with the bone.
        const Vec3 heel{0.0f, -0.085f, -0.06f};
        const Vec3 before = foot.ToWorld(heel);
        Frames(1);
        // On a body that stays in place a planted heel has to travel backwards exactly as fast as
        // the body would go forwards. The sum is thus the slide over the ground, and up to 12% of
        // the speed is let through.
        const Vec3 slide = (foot.ToWorld(heel) - before).Flat() / Engine::kFrameTime + gait.velocity;
        EXPECT_LT(slide.Length(), 0.12f * gait.velocity.Length()) << gait.velocity;
        EXPECT_NEAR(before.y, 0.0f, 0.02f) << gait.velocity;
    }
}

TEST_F(PersonModelTest, AClosingClipOutlastsItsFlagUntilTheSequenceHasSeenItsTime) {
    const struct {
        AnimId state, flag, stage;
        // Both times are fractions of the clip. The car's flag falls at 0.2 but its sequence waits
        // for 0.5, so a clip that ended with its flag would leave that wait without an end.
        float value, flagClearedAt, awaited;
    } exits[] = {{"Drive Car", "DriveCar", "CarStatus", 6.0f, 0.2f, 0.5f},
                 {"Passenger", "PasTaxi", "PasStatus", 5.0f, 0.2f, 0.5f},
                 {"Drive Bike", "DriveBike", "BikeStatus", 3.0f, 0.4f, 0.8f}};
    for (const auto& exit : exits) {
        Animator& person = Person();
        person.SetBool(exit.flag, true);
        PlaySeatMove(person, exit.stage, exit.value, exit.state);
        ASSERT_TRUE(RunUntil([&] { return person.NormalizedTime(kDrivingLayer) > exit.flagClearedAt; }, 1.0f));
        person.SetBool(exit.flag, false);
        ASSERT_TRUE(RunUntil([&] { return person.NormalizedTime(kDrivingLayer) > exit.awaited; }, 1.0f));
        EXPECT_TRUE(person.IsInState(exit.state)) << exit.state.name;
        // Past the awaited time the clip has three frames to give way to the empty state.
        Frames(3);
        EXPECT_TRUE(person.IsInState("Empty Override")) << exit.state.name;
    }
}

TEST_F(PersonModelTest, ADancerDancesUntilHeMoves) {
    Animator& person = Person();
    person.Play("CDance", 0.4f);
    Seconds(3.0f);
    EXPECT_TRUE(person.IsInState("CDance"));
    // One frame of movement input is enough to leave the dance, which three seconds without input
    // did not end.
    person.SetFloat("vertical", 1.0f);
    Frames(1);
    EXPECT_TRUE(person.IsInState("Locomotion"));
}

TEST_F(PersonModelTest, EveryLookKeepsToItsTriangles) {
    for (const Role role : {Role::Player, Role::Citizen, Role::Police, Role::Swat, Role::Soldier, Role::Gangster,
                            Role::Dancer, Role::Partner}) {
        for (int variant = 0; variant < std::ssize(LooksOf(role)); ++variant) {
            const auto& skin = BuildPersonModel(Object::Create("Person"), role, variant).Self().Need<MeshRenderer>();
            EXPECT_LE(skin.mesh->Data().TriangleCount(), 1200);
            // The first farther mesh must exist as well as be light, since at() does not let a
            // missing one pass.
            EXPECT_LT(skin.farther.at(0).mesh->Data().TriangleCount(), 650);
        }
    }
}

}  // namespace
}  // namespace Corvid::Content
