/*
 * Pins down the life of objects and components: the order of hooks, destruction, handles,
 * parenting, moves, events and scene loads. Most tests let probes write their hooks into a shared
 * story, run some frames, and compare the story with the expected order. `Take` empties the story,
 * so each comparison covers only what happened since the last one.
 */
#include "Probe.h"
#include "platform/base/Log.h"
#include "platform/scene/Event.h"
#include "platform/scene/Find.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Objects : protected StoryKeeper, public EngineTest {};

/// Counts the moves that its object tells it of.
class Watcher : public Component {
public:
    int moves = 0;

private:
    void OnEnable() override { WatchTransform(); }
    void OnTransformChanged() override { ++moves; }
};

TEST_F(Objects, HooksRunInOrderOfCreationOnceTheTemplateIsWired) {
    Instantiate([&](Object& root) {
        root.AddChild("child").Add<Probe>("a", story);
        root.Add<Probe>("b", story);
        // No hook may run while the template is still being wired. Afterwards they run in the
        // order in which the components were added, here the child's before the root's.
        EXPECT_TRUE(story.empty());
    });
    EXPECT_THAT(Take(), ElementsAre("a create", "a enable", "b create", "b enable"));
    engine.Frame(0.021f);
    EXPECT_THAT(Take(),
                ElementsAre("a start", "b start", "a step", "b step", "a frame", "b frame", "a late", "b late"));
}

TEST_F(Objects, AComponentSleepsUnderAnInactiveParentAndKeepsItsPlaceWhenItComesBack) {
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    parent.AddChild("child").Add<Probe>("a", story);
    AddProbe("b");
    Frames(2);
    EXPECT_FALSE(Told("a create"));

    parent.SetActive(true);
    Time::SetScale(0);
    // Drops the hooks of waking up. The stopped clock then allows no steps, and "a" still comes
    // before "b", because it was added first although it woke later.
    Take();
    Frames(1);
    EXPECT_THAT(Take(), ElementsAre("a start", "a frame", "b frame", "a late", "b late"));
}

TEST_F(Objects, OneDestroyedInItsOwnHookLastsTheFrameAndThenEveryHandleIsEmpty) {
    const Ref<Probe> probe = AddProbe("a");
    const Ref<Object> child = probe->Self().AddChild("child");
    probe->plans["frame"] = [&] { probe->Self().Destroy(); };
    Frames(1);
    EXPECT_THAT(story, ElementsAre("a create", "a enable", "a start", "a frame", "a late", "a disable", "a destroy"));

    // New objects may be given the places of the destroyed ones. The old handles must not come to
    // point at them.
    AddProbe("takes the freed slots").Self().AddChild("child");
    EXPECT_FALSE(probe);
    EXPECT_FALSE(child);
}

TEST_F(Objects, AStaleHandleIsLoggedAndTheFrameGoesOn) {
    const Ref<Object> gone = Object::Create("gone");
    gone->Destroy();
    Frames(1);
    // The handle is empty by now, so using it is a fault inside the hook. It must cost only this
    // hook, and the log must name the component and its object.
    AddProbe("careless").plans["frame"] = [gone] { gone->SetActive(true); };
    AddProbe("next");
    Frames(1);
    EXPECT_TRUE(Told("next frame"));
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Probe on \"careless\"")));
}

TEST_F(Objects, APassengerCanBeTakenOutWhileHisVehicleIsBeingDestroyed) {
    Probe& car = AddProbe("car");
    const Ref<Probe> passenger = AddProbe("passenger");
    passenger->Self().SetParent(&car.Self());
    // Runs while the car is already on its way out. The passenger must be spared from then on,
    // with no disable hook of his own.
    car.plans["disable"] = [&] { passenger->Self().SetParent(nullptr); };
    car.Self().Destroy();
    Frames(1);
    EXPECT_TRUE(passenger);
    EXPECT_FALSE(Told("passenger disable"));
}

TEST_F(Objects, ReparentingKeepsTheWorldPoseAndAPoseThatIsNotFiniteIsRefused) {
    Object& seat = Object::Create("seat", {{10, 0, 0}, Quat::Yaw(90), kOne * 2.0f});
    Object& rider = Object::Create("rider", At({10, 0, 4}));
    rider.SetParent(&seat);
    // The rider is 4 ahead of the seat in z. With the seat turned by 90 degrees, world +z is its
    // local -x, and its scale of 2 halves the distance, which gives -2.
    EXPECT_EQ(rider.LocalPosition(), (Vec3{-2, 0, 0}));

    seat.SetPosition({10, 5, 0});
    // The whole position is refused, not just the bad y, so x stays 10 instead of becoming 0.
    rider.SetPosition({0, std::nanf(""), 0});
    EXPECT_EQ(rider.Position(), (Vec3{10, 5, 4}));
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(Objects, MovesMadeInStepsAreDrawnEvenlyAndATeleportSnaps) {
    Probe& mover = AddProbe("mover");
    Object& body = mover.Self();
    const Object& rider = body.AddChild("rider", At(kUp));
    mover.plans["step"] = [&] { body.SetPosition(body.Position() + kRight * 0.6f); };
    // Lets the drawn motion settle before it is measured.
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = rider.DrawnPose().position.x;
        Frames(1);
        // The body jumps 0.6 in a step, and a frame lasts five sixths of a step, so an even motion
        // is 0.5 per frame. It is measured on a child, which has to follow its parent's drawn
        // pose.
        EXPECT_NEAR(rider.DrawnPose().position.x - before, 0.5f, 1e-3f);
    }
    body.SetPosition({500, 0, 0});
    EXPECT_EQ(rider.DrawnPose().position, (Vec3{500, 1, 0}));
}

TEST_F(Objects, EveryWatcherHearsOfAMoveWhereverItSitsAndWhateverGoesBeforeIt) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    Component& first = child.Add<Component>();
    Watcher& near = child.Add<Watcher>();
    // Puts 42 components ahead of `far` and only one ahead of `near`. Neither that nor the later
    // loss of `first` may cost a watcher its call.
    for (int i = 0; i < 40; ++i) child.Add<Component>();
    Watcher& far = child.Add<Watcher>();
    // Told again only once the pose has been read since.
    const auto move = [&](Vec3 to) {
        static_cast<void>(child.Position());
        parent.SetPosition(to);
    };

    move({1, 0, 0});
    EXPECT_EQ(near.moves, 1);
    EXPECT_EQ(far.moves, 1);
    first.Destroy();
    Frames(1);
    move({2, 0, 0});
    EXPECT_EQ(near.moves, 2);
    EXPECT_EQ(far.moves, 2);
}

TEST_F(Objects, SubscribersCountOnceAndMayLeaveOrDieWhileTheEventIsRaised) {
    Event<const std::string&> event;
    Probe& a = AddProbe("a");
    Probe& b = AddProbe("b");
    Probe& c = AddProbe("c");
    // "a" is added twice but must be called once.
    for (Probe* probe : {&a, &a, &b}) event.Add(probe, &Probe::Note);
    // Changes the list in the middle of a call: "b" must no longer hear of it, and "c" not before
    // the next one.
    a.plans["swap"] = [&] {
        event.Remove(&b, &Probe::Note);
        event.Add(&c, &Probe::Note);
    };
    Take();
    event("swap");
    EXPECT_THAT(Take(), ElementsAre("a swap"));

    a.Self().Destroy();
    Frames(1);
    Take();
    event("again");
    EXPECT_THAT(Take(), ElementsAre("c again"));
}

class Loading : public Objects {
protected:
    Loading() {
        Scenes::Register("first", [this] { return Build("first"); });
        Scenes::Register("second", [this] { return Build("second"); });
        Scenes::Load("first");
        Frames(2);
    }

    // The name is taken by value, because the build pauses at the yield and still needs it when it
    // goes on.
    SceneBuild Build(std::string name) {
        AddProbe(name + " 1");
        co_yield 0.5f;
        AddProbe(name + " 2");
    }
};

TEST_F(Loading, AStagedSceneStaysAsleepAndUnseenUntilItIsLetIn) {
    const auto load = Scenes::LoadInStages(1);
    load->allowActivation = false;
    Frames(1);
    // The build has yielded 0.5, which is reported as 0.45, so its own fraction is scaled down.
    // Progress then stops at `kBuilt` until activation is allowed.
    EXPECT_FLOAT_EQ(load->progress, 0.45f);
    Frames(5);
    EXPECT_EQ(load->progress, SceneLoad::kBuilt);
    EXPECT_FALSE(Told("second 1 create"));
    EXPECT_FALSE(FindByName("second 1"));

    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::ActiveName(), "second");
    EXPECT_FALSE(FindByName("first 1"));
}

TEST_F(Loading, AnUnloadRunsEveryHookBeforeItFreesAnythingAndSparesWhatIsKept) {
    const Ref<Object> first = FindByName("first 1");
    Scenes::KeepAcrossLoads(Object::Create("kept"));
    FindByName("first 2")->Need<Probe>().plans["destroy"] = [first] {
        EXPECT_TRUE(Scenes::IsUnloading());
        // "first 1" has had its destroy hook by now, yet its handle must still work. The litter
        // made here must go with the old scene.
        EXPECT_TRUE(first);
        Object::Create("litter");
    };
    Scenes::Load(1);
    // The callback runs at the time of drawing and drops the hooks of this frame up to then, which
    // leaves only those of the unload and the load.
    engine.Frame(Engine::kFrameTime, [&] { Take(); });
    EXPECT_THAT(Take(), ElementsAre("first 1 disable", "first 2 disable", "first 1 destroy", "first 2 destroy",
                                    "second 1 create", "second 1 enable", "second 2 create", "second 2 enable"));
    EXPECT_TRUE(FindByName("kept"));
    EXPECT_FALSE(FindByName("litter"));
}

TEST_F(Loading, AnAdditiveSceneJoinsTheFirstAndOutlivesIt) {
    Scenes::LoadInStages(1, LoadMode::Additive);
    Frames(4);
    EXPECT_TRUE(FindByName("first 1") && FindByName("second 1"));
    Scenes::Unload("first");
    Frames(1);
    EXPECT_FALSE(FindByName("first 1"));
    EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

}  // namespace
}  // namespace Platform
