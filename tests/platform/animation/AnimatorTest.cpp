/*
 * Drives an Animator on a bare stick figure and reads the outcome back as bone angles, positions
 * and counted callbacks. The clips give the whole body one pitch, so the angle of a single bone
 * tells which state, layer or blend weight is at work. A test builds its layers, sets parameters
 * or goals, and runs frames before it reads a bone. The expected numbers rest on 60 frames a
 * second.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorController.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

/// Pitches every bone from one angle to another.
AnimClip Bend(float from, float to, float seconds = 1.0f) {
    // The function gets t as a share of the clip, not in seconds: Bend(0, 20, 0.5) has to end at
    // 20, as a test below expects.
    return AnimClip::OfBody(seconds, [=](float t) {
        BodyPose pose;
        pose.turns.fill(Quat::Euler(Lerp(from, to, t), 0.0f, 0.0f));
        return pose;
    });
}

AnimClip Held(float pitch) {
    return Bend(pitch, pitch);
}

struct Listener : Component {
    int messages = 0;
    int passes = 0;
    std::function<void()> setGoals;

    void OnMessage(const Message&) override { ++messages; }
    void OnRootMotion() override { ++passes; }
    void OnAnimatorIK() override {
        if (setGoals) setGoals();
    }
};

class AnimatorTest : public EngineTest {
protected:
    /// A stick figure with every bone 0.3 m from its parent.
    Animator& Figure(std::vector<AnimLayer> layers) {
        std::vector<Object*> bones;
        for (int i = 0; i < kBoneCount; ++i) {
            // A parent is looked up among the bones made so far, so it must come before its
            // children in the order of Bone. Bone 0 hangs from the model itself.
            Object& parent = i == 0 ? model : *bones[IndexOf(ParentOf(static_cast<Bone>(i)))];
            bones.push_back(&parent.AddChild(kBoneNames[i], {{0.0f, -0.3f, 0.0f}}));
        }
        return model.Add<Animator>(MakeController(std::move(layers)));
    }

    // Local angles read from 0 to 360, so a pitch of -10 comes back as 350 and DeltaAngle turns it
    // into -10 again. It is relative to the parent bone.
    float Pitch(Bone bone) { return DeltaAngle(0.0f, model.Need<Animator>().BoneObject(bone).LocalEuler().x); }

    // Must stay above listener, which is added to it during construction. Being turned and away
    // from the origin, it makes a mix-up of local and world space show.
    Object& model = Object::Create("Model", At({40.0f, 7.0f, -12.0f}, 70.0f));
    Listener& listener = model.Add<Listener>();
};

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesAndAnEmptyStateLetsTheLowerOneThrough) {
    Animator& animator =
        Figure({{.states = {{"Stand", Held(10.0f)}}},
                {.states = {{"Empty"}, {"Wave", Held(50.0f)}},
                 .transitions = {{.to = "Wave", .when = {"wave"}}, {.from = "Wave", .to = "Empty", .exitTime = 1.0f}},
                 .mask = kUpperBody}});
    Frames(1);
    animator.SetTrigger("wave");
    Frames(4);
    // With a fade weight w the chest is at 10 + 40w, so 30 is half way and the tolerance admits
    // weights from a quarter to three quarters.
    EXPECT_NEAR(Pitch(Bone::Chest), 30.0f, 10.0f) << "in the middle of the fade";
    Seconds(0.5f);
    EXPECT_NEAR(Pitch(Bone::Chest), 50.0f, 0.1f);
    EXPECT_NEAR(Pitch(Bone::LeftFoot), 10.0f, 0.1f);
    // The wave lasts one second and leaves at its end. By now more than 1.5 s have passed since
    // the trigger, time enough for the fade back as well.
    Seconds(1.0f);
    EXPECT_NEAR(Pitch(Bone::Chest), 10.0f, 0.1f);
}

TEST_F(AnimatorTest, ACrossFadeToThePlayingStateRestartsItWithTheClipNowChosen) {
    const Motion seat = Motion::Choice("stage", {{{1.0f}, Bend(0.0f, 20.0f, 0.5f)}, {{2.0f}, Held(60.0f)}});
    Animator& animator = Figure({{.states = {{"Stand", Held(0.0f)}}}, {.states = {{"Empty"}, {"Seat", seat}}}});
    animator.SetFloat("stage", 1.0f);
    animator.CrossFade("Seat", 0.0f);
    // The first frame after a cross fade shows time 0, so 61 frames make 60 steps: 1 s of a 0.5 s
    // clip is 2.0. The time counts on past 1 although the clip does not loop.
    Frames(61);
    EXPECT_NEAR(animator.NormalizedTime(1), 2.0f, 0.01f);

    animator.SetFloat("stage", 2.0f);
    Frames(1);
    // A new value alone leaves the playing clip at its end of 20. The choice is made again on
    // entering the state, which the next cross fade does.
    EXPECT_NEAR(Pitch(Bone::Head), 20.0f, 0.1f);
    animator.CrossFade("Seat", 0.0f);
    Frames(1);
    EXPECT_EQ(animator.NormalizedTime(1), 0.0f);
    EXPECT_NEAR(Pitch(Bone::Head), 60.0f, 0.1f);
}

TEST_F(AnimatorTest, ABlendFollowsItsParameterAndHoldsBeyondItsEnds) {
    const Motion gaits = Motion::Blend("speed", {{{0.0f}, Held(0.0f)}, {{0.2f}, Held(10.0f)}, {{1.0f}, Held(50.0f)}});
    Animator& animator = Figure({{.states = {{"Move", gaits}}}});
    // Pitches are interpolated between neighbouring entries: 0.6 lies half way from 0.2 to 1.0,
    // which gives 10 + 0.5 * 40 = 30.
    for (const auto& [speed, pitch] : {std::pair{-1.0f, 0.0f}, {0.1f, 5.0f}, {0.6f, 30.0f}, {3.0f, 50.0f}}) {
        animator.SetFloat("speed", speed);
        Frames(1);
        EXPECT_NEAR(Pitch(Bone::Spine), pitch, 0.2f) << speed;
    }
}

TEST_F(AnimatorTest, ADampedParameterSettlesInAboutItsTimeWithoutOvershooting) {
    // The blend of one clip makes "speed" a parameter that the animator knows.
    Animator& animator = Figure({{.states = {{"Move", Motion::Blend("speed", {{{0.0f}, Held(0.0f)}})}}}});
    std::vector<float> values;
    for (int frame = 0; frame < 60; ++frame) {
        animator.SetFloat("speed", 1.0f, 0.5f, Engine::kFrameTime);
        // The damping happens inside SetFloat, so the value is read before the frame runs;
        // values[14] is the result of 15 calls, or 0.25 s.
        values.push_back(animator.GetFloat("speed"));
        Frames(1);
    }
    EXPECT_NEAR(values[14], 0.6f, 0.1f) << "a quarter of a second on";
    EXPECT_NEAR(values[29], 0.9f, 0.05f) << "after its time";
    EXPECT_NEAR(values.back(), 1.0f, 0.01f);
    EXPECT_TRUE(std::ranges::is_sorted(values) && values.back() <= 1.0f);
}

TEST_F(AnimatorTest, UnseenItKeepsItsPoseWhileEventsAndHooksGoOn) {
    Animator& animator = Figure({{.states = {{"Swing", Bend(0.0f, 60.0f).Loop().Send(0.4f, "Strike")}}}});
    animator.isSeen = [] { return false; };
    // These 2.5 s of a one-second loop pass the event at 0.4, 1.4 and 2.4 s. A pose still being
    // applied would leave the head near 30.
    Frames(150);
    EXPECT_EQ(listener.messages, 3);
    EXPECT_EQ(listener.passes, 150);
    EXPECT_NEAR(Pitch(Bone::Head), 0.0f, 0.1f);
}

TEST_F(AnimatorTest, HandsReachTheirGoalsAlsoWhenOneHoldsTheOthers) {
    Animator& animator = Figure({{.states = {{"Stand", Held(-10.0f)}}}});
    Frames(1);
    const Vec3 shoulder = animator.BoneObject(Bone::RightUpperArm).Position();
    Object& goal = Object::Create("Goal", {shoulder + Vec3{0.2f, 0.1f, 0.3f}, Quat::Euler(-80.0f, 20.0f, 5.0f)});
    Object& grip = animator.BoneObject(Bone::RightHand).AddChild("Grip", {{0.0f, -0.1f, 0.0f}});
    // The left hand's goal hangs from the right hand and is set first. The right hand must still
    // be solved before it, or the grip would move away after the left one had reached it. The
    // captures are locals, so no frame may call this after the test body ends.
    listener.setGoals = [&] {
        animator.SetHandGoal(Hand::Left, grip, 1.0f);
        animator.SetHandGoal(Hand::Right, goal, 1.0f);
    };
    Frames(1);
    EXPECT_LT(Distance(animator.BoneObject(Bone::RightHand).Position(), goal.Position()), 0.002f);
    EXPECT_LT(Angle(animator.BoneObject(Bone::RightHand).Rotation(), goal.Rotation()), 0.2f);
    EXPECT_LT(Distance(animator.BoneObject(Bone::LeftHand).Position(), grip.Position()), 0.002f);
}

TEST_F(AnimatorTest, TheHeadTurnsToWhatItLooksAt) {
    Animator& animator = Figure({{.states = {{"Stand", Held(0.0f)}}}});
    Frames(1);
    const Vec3 sight = model.Rotation() * Vec3{0.5f, 0.3f, 1.0f};
    // The point is about 23 m off, so the 0.3 m of a bone between neck and head changes the
    // direction by less than one degree.
    const Vec3 point = animator.BoneObject(Bone::Neck).Position() + sight * 20.0f;
    listener.setGoals = [&] { animator.SetLookAt(point, {.overall = 1.0f, .body = 0.4f}); };
    Frames(1);
    EXPECT_LT(Angle(animator.BoneObject(Bone::Head).Forward(), sight), 2.0f);
}

TEST_F(AnimatorTest, AGateOnRealTimeOpensWhilePausedAndTurnsBackWithoutAJump) {
    Object& leaf = model.AddChild("Frame").AddChild("Leaf");
    const auto at = [](float height) { return AnimClip().Move("Frame/Leaf", {{0.0f, kUp * height}}); };
    Animator& gate = model.Add<Animator>(MakeController({ToggleLayer("up", at(0.0f), at(4.0f), 1.0f)}));
    gate.realTime = true;
    Time::SetScale(0.0f);
    Frames(1);
    gate.SetBool("up", true);
    // Half of the one-second fade brings the leaf to 2 of 4 m. Turning back must go on from there,
    // and one frame moves it by only about 0.07 m.
    Seconds(0.5f);
    gate.SetBool("up", false);
    Frames(1);
    EXPECT_NEAR(leaf.LocalPosition().y, 2.0f, 0.1f);
    Seconds(1.1f);
    EXPECT_EQ(leaf.LocalPosition().y, 0.0f);
}

TEST_F(AnimatorTest, DeactivationResetsItAndUnknownNamesAreErrors) {
    Animator& animator = Figure({ToggleLayer("up", Held(0.0f), Held(30.0f), 0.0f)});
    animator.SetBool("up", true);
    Frames(2);
    // Switching off drops both the parameter and the current state, so the toggle is back in "Off"
    // without any frame in between.
    model.SetActive(false);
    model.SetActive(true);
    EXPECT_FALSE(animator.GetBool("up"));
    EXPECT_TRUE(animator.IsInState("Off"));

    animator.SetBool("down", true);
    animator.Play("Sideways");
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
}

}  // namespace
}  // namespace Platform
