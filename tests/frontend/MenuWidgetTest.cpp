/*
 * Tries small menu components one at a time on a bare screen, without the menu itself. Each test
 * builds the object, sets the component's fields, lets time pass where the component needs it and
 * reads the result.
 */
#include "content/screens/theme/Theme.h"
#include "frontend/ads/AmazonSwitcher.h"
#include "frontend/widgets/AlphaButtonClickMask.h"
#include "frontend/widgets/Arrows.h"
#include "frontend/widgets/ButtonScale.h"
#include "frontend/widgets/HeightFromWidth.h"
#include "support/EngineTest.h"
#include "support/Fingers.h"

namespace Corvid {
namespace {

using namespace Content::Theme;

class MenuWidgets : public EngineTest {
protected:
    // Set up after the EngineTest base, which is constructed first. The test framework makes a new
    // fixture for each test, so no widgets carry over.
    Object& screen = Screen("Screen", Order::kMenu);
};

TEST_F(MenuWidgets, AListTakesItsHeightFromItsButtonsWidth) {
    Object& list = Box(screen, "List", Centre({100, 0}));
    for (int i = 0; i < 3; ++i) Box(list, "Button", TopBand(0, 10));
    list.Add<HeightFromWidth>().height = 20;
    Frames(3);
    EXPECT_FLOAT_EQ(list.Child(2).Need<Widget>().Size().y, 60);
    // Three buttons of 60 make 180; the other 26 is space that is not button.
    EXPECT_FLOAT_EQ(list.Need<Widget>().Size().y, 206);
}

TEST_F(MenuWidgets, AMaskedButtonIsHitOnlyWhereItsPictureIs) {
    Bitmap picture(8, 1);
    // Gives the right half a faint alpha of 0.2. Across a button 200 wide, x = 40 falls on column
    // 1 of 8 and misses, while x = 160 falls on column 6 and hits, so even 0.2 counts as picture.
    for (int x = 4; x < 8; ++x) picture.At(x, 0) = kWhite.WithAlpha(0.2f);
    Object& button = BlankButton(screen, "Button", BottomLeft({}, {200, 100}), kWhite).Self();
    button.Need<Image>().sprite = {Texture::Make(picture)};
    button.Add<AlphaButtonClickMask>();
    EXPECT_FALSE(UiSystem::Get().WidgetAt({40, 50}));
    EXPECT_TRUE(UiSystem::Get().WidgetAt({160, 50}));
}

TEST_F(MenuWidgets, AButtonPulsesAndItsShineRestsBetweenRunsWhilePaused) {
    // With the time scale at 0, the animation has to run on time that the pause does not stop.
    Time::SetScale(0);
    ButtonScale& button = Box(screen, "Button").Add<ButtonScale>();
    button.spark = Box(button.Self(), "Shine").Need<Widget>();
    ASSERT_TRUE(RunUntil([&] { return button.spark->Position().x >= 50; }, 1));
    // RunUntil() gives false when the time runs out first. Nothing for 1.9 seconds and then a
    // restart within 0.2 puts the rest at about two seconds.
    EXPECT_FALSE(RunUntil([&] { return button.spark->Position().x < 0; }, 1.9f));
    EXPECT_TRUE(RunUntil([&] { return button.spark->Position().x < 0; }, 0.2f));
    EXPECT_TRUE(RunUntil([&] { return button.Self().LocalScale().x > 1.15f; }, 2));
    EXPECT_TRUE(RunUntil([&] { return button.Self().LocalScale().x < 1.0f; }, 2));
}

TEST_F(MenuWidgets, AWigglingMarkerLeavesTheSharedRandomSourceAlone) {
    // A copy of the shared generator in its present state. If anything drew from the original
    // during the five seconds, the two would differ at the end.
    Rng untouched = Random();
    ArrowWiggle& marker = Object::Create("Marker").Add<ArrowWiggle>();
    marker.idleWiggleUpCurve = {{0, 0}, {1, 1}};
    Seconds(5);
    // Makes sure that the marker did wiggle, without which the comparison below would prove
    // little.
    EXPECT_GT(Angle(marker.Self().Up(), kUp), 0.5f);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(MenuWidgets, OnlyTheAmazonVariantShowsWhatIsMeantForIt) {
    AdsManager& hub = Object::Create("Hub").Add<AdsManager>();
    for (const Market market : {Market::GooglePlay, Market::Amazon}) {
        hub.market = market;
        AmazonSwitcher& switcher = Object::Create("Offer").Add<AmazonSwitcher>();
        // Set after the component is added but before the first frame, in which it decides whether
        // to stay active.
        switcher.isAmazon = true;
        Frames(1);
        EXPECT_EQ(switcher.Self().IsActive(), market == Market::Amazon);
    }
}

}  // namespace
}  // namespace Corvid
