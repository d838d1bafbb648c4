/*
 * Puts widgets on a canvas, feeds in fingers, mouse and keys, runs frames and checks what the
 * controls report. Input is queued first and takes effect when a frame runs, so a check that
 * follows a bare report needs a frame in between. Positions are screen pixels from the lower left
 * corner, which equal canvas units until a test changes the screen size.
 */
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shortcut.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/touch/HoldButton.h"
#include "platform/ui/touch/LookPad.h"
#include "platform/ui/touch/Stick.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace Platform {
namespace {

using namespace Fingers;

class Widgets : public EngineTest {
protected:
    /// At the default size a unit is a pixel.
    static Object& At(Object& parent, const char* name, Vec2 corner, Vec2 size) {
        // Both anchors and the pivot are zero, so corner is the widget's lower left corner
        // measured from that of its parent.
        return AddWidget(parent, name, {{}, {}, {}, corner, size}).Self();
    }

    // The counter is bound by reference, so it must outlive any click on the button.
    Button& Counting(Object& object, int& clicks) {
        Button& button = object.Add<Button>();
        button.onClick.Bind(button, [&clicks] { ++clicks; });
        return button;
    }

    Object& canvas = Object::Create("Canvas").Add<Canvas>().Self();
};

TEST_F(Widgets, KeepToTheirAnchorsOnEveryScreen) {
    const Widget& corner = AddWidget(canvas, "Corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}});
    const Widget& band = AddWidget(canvas, "Band", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {-40, 30}});
    const struct {
        Vec2 screen, cornerMin;
        float bandWidth;
    } cases[] = {{{960, 720}, {850, 650}, 920}, {{3360, 1440}, {3140, 1300}, 1640}, {{480, 720}, {425, 685}, 920}};
    // The canvas scale is the smaller of width / 960 and height / 720. At 3360 by 1440 it is 2, so
    // the corner's minimum is 3360 - 2 * (10 + 100) = 3140 across and 1440 - 2 * (20 + 50) = 1300
    // up, and the band is 3360 / 2 - 40 = 1640 units wide. At 480 by 720 it is 0.5.
    for (const auto& c : cases) {
        engine.SetScreenSize(c.screen);
        EXPECT_EQ(corner.ScreenBounds().min, c.cornerMin);
        EXPECT_EQ(band.Size().x, c.bandWidth);
    }
}

TEST_F(Widgets, TurnAndScaleWithTheirParent) {
    Object& dial = At(canvas, "Dial", {300, 300}, {});
    Widget& tip = At(dial, "Tip", {50, 0}, {}).Need<Widget>();
    dial.SetLocalRotation(Quat::Euler(0, 0, 90));
    dial.SetLocalScale(kOne * 2.0f);
    // The quarter turn takes (50, 0) to (0, 50) and the scale doubles it, which puts the tip 100
    // above the dial.
    EXPECT_LT(Distance(tip.ScreenCentre(), {300, 400}), 0.01f);
    tip.SetScreenPosition({100, 120});
    EXPECT_LT(Distance(tip.ScreenCentre(), {100, 120}), 0.01f);
}

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndLiftedOnIt) {
    int clicks = 0;
    Button& button = Counting(At(canvas, "Button", {100, 100}, {100, 100}), clicks);
    Tap("Button");
    EXPECT_EQ(clicks, 1);
    // Neither lifting the finger elsewhere nor losing all input in the middle of a press counts as
    // a click.
    Down({150, 150});
    Up({400, 150});
    Down({150, 150});
    InputSystem::Get().ReportAllReleased();
    Frames(1);
    button.interactable = false;
    Tap("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, APressAndReleaseInOneFrameClickOnceAndLeaveNothingPressed) {
    int left = 0, right = 0;
    const Button& leftButton = Counting(At(canvas, "Left", {100, 100}, {100, 100}), left);
    const Button& rightButton = Counting(At(canvas, "Right", {400, 100}, {100, 100}), right);
    leftButton.Self().Add<Shortcut>(std::vector<std::string>{"return"});
    InputSystem& input = InputSystem::Get();
    const auto sunk = [](const Button& button) { return button.Self().Need<Widget>().emphasis.scale < 1.0f; };
    // Both changes are queued before any frame runs, so the button meets the press and the release
    // together.
    const auto tap = [&](int finger, Vec2 point) {
        input.ReportFinger({PointerChange::Phase::Down, finger, point});
        input.ReportFinger({PointerChange::Phase::Up, finger, point});
    };
    const struct {
        const char* what;
        std::function<void()> queue;
        std::pair<int, int> clicks;
    } cases[] = {
        {"a finger",
         [&] {
             tap(0, {150, 150});
         },
         {1, 0}},
        {"two fingers",
         [&] {
             input.ReportFinger({PointerChange::Phase::Down, 0, {150, 150}});
             input.ReportFinger({PointerChange::Phase::Down, 1, {450, 150}});
             input.ReportFinger({PointerChange::Phase::Up, 1, {450, 150}});
             input.ReportFinger({PointerChange::Phase::Up, 0, {150, 150}});
         },
         {1, 1}},
        {"a finger twice",
         [&] {
             tap(0, {450, 150}), tap(0, {450, 150});
         },
         {0, 2}},
        {"the mouse",
         [&] {
             // The pointer has to be over the left button before the mouse button goes down.
             input.ReportMouse({150, 150}, {});
             input.ReportKey("mouse left", true);
             input.ReportKey("mouse left", false);
         },
         {1, 0}},
        {"a key", [&] { input.ReportKey("return", true), input.ReportKey("return", false); }, {1, 0}},
    };
    for (const auto& c : cases) {
        left = right = 0;
        c.queue();
        // Half a second gives the pressed look time to fade before its scale is checked.
        Seconds(0.5f);
        EXPECT_EQ(std::pair(left, right), c.clicks) << c.what;
        EXPECT_FALSE(sunk(leftButton) || sunk(rightButton)) << c.what;
    }
}

TEST_F(Widgets, NeitherFingerNorKeyReachesThroughACover) {
    int behind = 0, front = 0;
    Counting(At(canvas, "Behind", {100, 100}, {100, 100}), behind)
        .Self()
        .Add<Shortcut>(std::vector<std::string>{"escape"});
    Widget& cover = Object::Create("Cover").Add<Canvas>(1);
    cover.touchable = true;
    Tap({150, 150});
    Key("escape");

    Button& close = Counting(At(cover.Self(), "Close", {500, 100}, {100, 100}), front);
    close.Self().Add<Shortcut>(std::vector<std::string>{"escape"});
    // This is a second handler beside the counting one, and both run on a click. The press that
    // closes the cover must not go on to the button behind it, which hears only the next one.
    close.onClick.Bind(close, [&] { cover.Self().SetActive(false); });
    Key("escape");
    EXPECT_EQ(std::pair(behind, front), std::pair(0, 1));
    Key("escape");
    EXPECT_EQ(std::pair(behind, front), std::pair(1, 1));
}

TEST_F(Widgets, TwoFingersWorkTwoControlsAndAHiddenOneLetsGo) {
    Stick& stick = At(canvas, "Stick", {0, 0}, {400, 400}).Add<Stick>();
    stick.xAxis = "Horizontal";
    stick.radius = 100;
    HoldButton& fire = At(canvas, "Fire", {800, 0}, {200, 200}).Add<HoldButton>("Fire");
    fire.Self().Add<LookPad>().xAxis = "Look";
    int releases = 0;
    fire.onRelease.Bind(fire, [&] { ++releases; });

    Down({100, 100}, 0);
    Down({900, 100}, 1);
    // The finger moves 50 of the stick's radius of 100, which gives 0.5.
    Move({150, 100}, 0);
    // The finger goes from 900 to 300, a look of -600, and ends inside the stick's area. It still
    // belongs to the control it went down on, so the stick keeps its 0.5.
    InputSystem::Get().ReportFinger({PointerChange::Phase::Move, 1, {300, 100}});
    // The look axis is read inside the frame that takes in the move.
    engine.Frame(Engine::kFrameTime, [] { EXPECT_EQ(Input::Axis("Look"), -600.0f); });
    EXPECT_EQ(Input::Axis("Horizontal"), 0.5f) << "the second finger has crossed onto the stick";
    EXPECT_TRUE(Input::Held("Fire"));

    fire.Self().SetActive(false);
    EXPECT_FALSE(Input::Held("Fire"));
    EXPECT_EQ(releases, 1);
    stick.Release();
    // The finger is still down, but after Release() its moves no longer count; otherwise the axis
    // would read 0.9.
    Move({190, 100}, 0);
    EXPECT_EQ(Input::Axis("Horizontal"), 0.0f);

    fire.Self().SetActive(true);
    Down({900, 100}, 2);
    fire.Release();
    Frames(2);
    EXPECT_EQ(releases, 1) << "Release() raises no event";
}

TEST_F(Widgets, AListTakesADragFromItsButtonsAndGlidesToItsEnd) {
    ScrollView& view = At(canvas, "View", {0, 300}, {200, 200}).Add<ScrollView>();
    view.horizontal = false;
    // The view covers heights 300 to 500 and the content 100 to 500, so their tops meet and the
    // lower half of the row is hidden. At position 0 the content's bottom meets the view's.
    view.content = At(view.Self(), "Content", {0, -200}, {200, 400}).Need<Widget>();
    int clicks = 0;
    Counting(At(view.content->Self(), "Row", {}, {200, 400}), clicks);
    Tap({100, 200});
    EXPECT_EQ(clicks, 0) << "outside the view";

    Down({100, 320});
    // The drag covers only 90 of the 200 units to the end, and the glide does the rest.
    for (const float y : {350.0f, 380.0f, 410.0f}) Move({100, y});
    Up({100, 410});
    Seconds(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view.content->Position().y, 0.0f, 0.01f);
    Tap({100, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASliderFollowsAFingerWithinItsRange) {
    Slider& slider = At(canvas, "Slider", {100, 100}, {200, 50}).Add<Slider>();
    slider.interactable = slider.Self().Need<Widget>().touchable = true;
    slider.SetRange(10, 20);
    Down({150, 120});
    // The finger is 50 along a slider of 200, a quarter of the way from 10 to 20.
    EXPECT_EQ(slider.Value(), 12.5f);
    // The finger may leave the slider and still holds it, while the value stops at the end of the
    // range.
    Move({900, 600});
    EXPECT_EQ(slider.Value(), 20.0f);
}

TEST_F(Widgets, TextWrapsThenShrinksThenCountsAsClipped) {
    const TextFormat format{.size = 20, .wrap = true};
    const char* words = "Crows remember every café they rob";
    const TextLayout roomy = TextLayout::Of(words, format, {150, 200});
    // Spaces are not counted, and the accented letter counts once although it takes two bytes in
    // UTF-8.
    EXPECT_EQ(roomy.letters.size(), 29u);
    EXPECT_EQ(roomy.size, 20.0f);
    EXPECT_LE(roomy.bounds.Size().x, 150.0f);
    EXPECT_GT(roomy.bounds.Size().y, 50.0f);

    const TextLayout tight = TextLayout::Of(words, format, {150, 40});
    EXPECT_TRUE(tight.fits);
    EXPECT_LT(tight.size, 20.0f);

    Text& text = At(canvas, "Text", {}, {60, 12}).Add<Text>();
    text.text = words;
    EXPECT_TRUE(text.IsClipped());
}

}  // namespace
}  // namespace Platform
