/*
 * Checks when routines resume, what stops them and that they are freed. The small routines of the
 * fixture write a line after each wait they get past, so the story shows how far they came.
 * `Outer` also holds a copy of `token` for as long as it lives, so a use count of 1 proves that it
 * is gone.
 */
#include "Probe.h"
#include "platform/base/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class Routines : protected StoryKeeper, public EngineTest {
protected:
    Routine After(Wait wait, std::string line) {
        co_await wait;
        story.push_back(line);
    }

    Routine Doing(std::function<void()> deed) {
        // Waits first, so that `Start` has returned and the test has its handle by the time the
        // deed runs.
        co_await NextFrame();
        deed();
        story.emplace_back("ran on");
        co_await Until([] { return true; });
        story.emplace_back("passed a wait");
    }

    Routine Outer(std::function<void()> deed) {
        const auto held = token;
        co_await Doing(std::move(deed));
        story.emplace_back("returned");
    }

    std::shared_ptr<int> token = std::make_shared<int>();
    Component& owner = Object::Create("owner").Add<Component>();
};

TEST_F(Routines, ResumeAtTheirMomentsOfTheFrame) {
    // Started in the reverse of the expected order, to show that the moment of the frame decides
    // and not the order of starting.
    owner.Start(After(FrameEnd(), "end"));
    owner.Start(After(NextFrame(), "frame"));
    owner.Start(After(NextStep(), "step"));
    engine.Frame(0.021f, [&] { story.emplace_back("draw"); });
    EXPECT_THAT(story, ElementsAre("step", "frame", "draw", "end"));
}

TEST_F(Routines, AWaitInGameTimeLastsUntilTimeRunsAgain) {
    Frames(1);
    Time::SetScale(0);
    owner.Start(After(GameSeconds(0.01f), "game"));
    owner.Start(After(NextStep(), "step"));
    owner.Start(After(RealSeconds(1), "real"));
    // A second of real time takes 60 frames, so nothing may resume in the first 59, and in the
    // last only the wait that ignores the stopped clock.
    Frames(59);
    EXPECT_TRUE(story.empty());
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("real"));

    Time::SetScale(1);
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("step", "game"));
}

TEST_F(Routines, OneThatStopsItselfEndsAtItsNextWaitAndIsFreed) {
    RoutineHandle handle;
    // The way that deactivates the owner comes last, since nothing wakes the owner again.
    const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { owner.StopRoutines("mission"); },
                                          [&] { owner.Self().SetActive(false); }};
    for (const auto& stop : ways) {
        handle = owner.Start(Outer(stop), "mission");
        Frames(3);
        // A stop does not cut the deed short: the code runs on to its next wait, and neither
        // "passed a wait" nor "returned" follows.
        EXPECT_THAT(Take(), ElementsAre("ran on"));
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST_F(Routines, GoOnWhenTheComponentIsDisabledAndCanAwaitEachOther) {
    const RoutineHandle first = owner.Start(Outer([&] { owner.SetEnabled(false); }));
    owner.Start(After(first.operator co_await(), "followed"));
    Frames(1);
    EXPECT_THAT(story, ElementsAre("ran on", "passed a wait", "returned", "followed"));
}

TEST_F(Routines, AFaultInAStepEndsTheWholeSequenceAndIsLogged) {
    owner.Start(Outer([] { Ref<Object>()->Destroy(); }));
    Frames(3);
    // The fault in the inner routine ends the outer one too, or "returned" would be here.
    EXPECT_TRUE(story.empty());
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(Routines, EndWithTheirScene) {
    Scenes::Register("empty", []() -> SceneBuild { co_return; });
    owner.Start(Outer([] {}));
    owner.Start(After(GameSeconds(0.1f), "late"));
    Scenes::Load(0);
    Seconds(1);
    EXPECT_FALSE(Told("late"));
    EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, ADelayedCallArrivesByName) {
    AddProbe("logo").CallAfter(0.5f, "ShowLogo");
    Seconds(0.45f);
    EXPECT_FALSE(Told("logo ShowLogo"));
    Seconds(0.1f);
    EXPECT_TRUE(Told("logo ShowLogo"));
}

}  // namespace
}  // namespace Platform
