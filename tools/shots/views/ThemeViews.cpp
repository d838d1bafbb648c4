/*
 * Lays out one sample of many of the theme's widgets on a single screen and shoots it, so that a
 * change of theme can be judged at a glance. BuildSampler fills the screen, and the view runs two
 * frames before the picture.
 */
#include "content/screens/theme/Gauges.h"
#include "shots/View.h"

namespace Shots {
namespace {

using namespace Corvid::Content;
using namespace Corvid::Content::Theme;

void BuildSampler(Object& screen) {
    Plate(screen, "Sky", Fill(), Palette::kGlass);
    Object& panel = Panel(screen, "Panel", LeftBand(kMargin, 520.0f, kMargin));
    Label(panel, "Title", TopBand(24.0f, 50.0f, 32.0f), "One theme", kTitle.Left());
    Label(panel, "Body", TopBand(84.0f, 80.0f, 32.0f), "Rounded dark panels, one accent, crisp icons and large type.",
          kBody.Left().Wrapped());
    // The rows from here to the choice are 78 apart (180, 258, 336, 414, 492), so a new one means
    // moving those below it.
    WithKey(TextButton(panel, "Go", TopBand(180.0f, kTouch, 32.0f), "Continue", kPrimary, Symbol::kPlay), "return");
    TextButton(panel, "Plain", TopBand(258.0f, kTouch, 32.0f), "Settings");
    TextButton(panel, "Off", TopBand(336.0f, kTouch, 32.0f), "Too dear", kPaying).interactable = false;
    DragBar(panel, "Slider", TopBand(414.0f, kTouch, 32.0f), 0.0f, 1.0f).SetValue(0.6f);
    Choice(panel, "Choice", TopBand(492.0f, kTouch, 32.0f), {"Low", "Medium", "High"});
    Bar(panel, "Bar", TopBand(590.0f, 14.0f, 32.0f), kMoney).SetValue(0.3f);

    Object& disc = Plate(screen, "Disc", TopRight({80.0f, 60.0f}, {220.0f, 220.0f}), kPanel, Image::kRound).Self();
    // The two arcs mirror each other about 180: one goes from 190 by 160 to 350, the other from
    // 170 by -160 to 10, which leaves gaps of 20 between them.
    Arc(disc, "Health", Fill(6.0f), kDanger, 12.0f, 190.0f, 160.0f).fillAmount = 0.7f;
    Arc(disc, "Armour", Fill(6.0f), kArmour, 12.0f, 170.0f, -160.0f).fillAmount = 0.4f;
    Label(screen, "Outlined", Right(60.0f, {500.0f, 90.0f}), "Mission Complete", kTitle.Sized(60.0f).Outlined(3.0f));
    WithKey(IconButton(screen, "Door", BottomRight({80.0f, 80.0f}, {96.0f, 96.0f}), Symbol::kCar, kGlass), "f");
}

const View kTheme("theme", [](Stage& stage) {
    {
        // Lives only while the sampler is built, and is gone before the first frame runs.
        const Wiring wiring;
        BuildSampler(Screen("Sampler", Order::kMenu));
    }
    stage.Frames(2);
    stage.Shoot();
});

}  // namespace
}  // namespace Shots
