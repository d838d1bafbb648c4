/*
 * Feeds raw key, mouse and finger reports to the InputSystem and checks what game code reads from
 * Input in steps and frames. The fixture's hud object carries the bindings and captures the
 * pointer, so switching it off or adding another claim changes what gets through.
 */
#include "platform/input/InputSystem.h"
#include "platform/time/Time.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

struct Reader : Component {
    float lookInSteps = 0.0f;
    int framesFiring = 0;

    void OnStep() override { lookInSteps += Input::Axis("LookX"); }
    void OnFrame() override { framesFiring += Input::Held("Fire"); }
};

class Keys : public EngineTest {
protected:
    Keys() {
        auto& bindings = hud.Add<KeyBindings>();
        bindings.buttons = {{"Fire", "mouse left"}};
        // Two key pairs feed the same axis.
        bindings.axes = {{"Vertical", "s", "w"}, {"Vertical", "down", "up"}};
        bindings.motions = {{"LookX", "LookY"}};
        hud.Add<PointerClaim>(PointerClaim::Kind::Capture);
    }

    InputSystem& input = InputSystem::Get();
    Object& hud = Object::Create("hud");
    Reader& reader = Object::Create("reader").Add<Reader>();
};

TEST_F(Keys, LookMotionReachesTheStepsOnceWhateverTheFrameRate) {
    // With short frames some may pass without a step, and with long ones several steps may share a
    // frame. Either way 30 reports of 2 must add up to 60, neither lost nor counted twice.
    for (const float frameTime : {0.004f, 1.0f / 60.0f, 0.07f}) {
        reader.lookInSteps = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            input.ReportMouse({}, {2, 0});
            engine.Frame(frameTime);
        }
        // Lets the steps take up motion that is still waiting.
        Frames(2);
        EXPECT_EQ(reader.lookInSteps, 60.0f) << frameTime;
    }
}

TEST_F(Keys, AClickShorterThanAFrameStillFiresUnlessAPanelHasThePointer) {
    const auto click = [&] {
        input.ReportKey("mouse left", true);
        // Released before any frame has run, yet the press must count as held for exactly one of
        // the three frames.
        input.ReportKey("mouse left", false);
        Frames(3);
    };
    click();
    EXPECT_EQ(reader.framesFiring, 1);

    Object::Create("panel").Add<PointerClaim>(PointerClaim::Kind::Free);
    click();
    EXPECT_EQ(reader.framesFiring, 1);
}

TEST_F(Keys, NothingStaysHeldOnceTheHudIsHiddenOrTheFocusIsLost) {
    input.ReportKey("w", true);
    Frames(1);
    EXPECT_EQ(Input::Axis("Vertical"), 1.0f);
    hud.SetActive(false);
    // Hiding the bindings clears the axis at once, without waiting for a frame.
    EXPECT_EQ(Input::Axis("Vertical"), 0.0f);

    hud.SetActive(true);
    input.ReportFinger({PointerChange::Phase::Down, 3, {10, 10}});
    Frames(1);
    // No release of "w" or of the finger is reported singly, so this call has to end both.
    input.ReportAllReleased();
    Frames(1);
    EXPECT_EQ(Input::Axis("Vertical"), 0.0f);
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace Platform
