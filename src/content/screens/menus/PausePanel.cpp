/*
 * Builds the pause panel under the GameMenu's object, with a column of buttons on the left and the
 * island map on the right. Buttons that act on the menu itself are bound here, while Shop, Give up
 * mission and Settings are returned unbound for the caller. The map is the big camera's picture
 * inside a PinchOfZoom view. GameMenu receives the camera, the view, the target count and the
 * objects that share a row.
 */
#include "content/screens/menus/PausePanel.h"

#include "content/city/MapPicture.h"
#include "content/screens/theme/Scenery.h"
#include "core/minimap/PinchOfZoom.h"
#include "frontend/services/SocialInstance.h"
#include "platform/render/Camera.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kColumnWidth = 280.0f;
constexpr float kRowPitch = kTouch + 9.0f;
// Leaves 14 units under the title, which is 56 tall.
constexpr float kFirstRow = 70.0f;
constexpr float kMapSide = 900.0f;  ///< Units at a zoom of 1.
constexpr float kMapMargin = 16.0f;

Place Row(int index) {
    return TopBand(kFirstRow + kRowPitch * static_cast<float>(index), kTouch);
}

Button& AddRow(Object& column, const Place& place, const char* label, const char* symbol, Tone tone = kPlain) {
    return TextButton(column, label, place, label, tone, symbol);
}

PauseButtons AddButtons(GameMenu& menu, Object& column) {
    Label(column, "Title", TopBand(0.0f, 56.0f, 4.0f), "Paused", kTitle.Left());
    OnClick(WithKey(AddRow(column, Row(0), "Resume", Symbol::kPlay, kPrimary), "escape"), menu, &GameMenu::MenuDown);

    // In the row that the two buttons share, shown when neither is.
    Object& closed = Plate(column, "Shop closed", Row(1), kInk, kButtonRadius).Self();
    Icon(closed, LeftBand(4.0f, 56.0f), Symbol::kLock, 28.0f, kMuted);
    Label(closed, "Text", Inset(60.0f, 6.0f, kGap, 6.0f), "Lose the police to shop and save",
          kBody.Sized(18.0f).In(kMuted).Left().Wrapped());
    // Shop and Give up mission lie over the closed notice in row 1, so one of the three may show
    // at a time, and the menu gets them all. The buttons in this struct have no click handler
    // until the caller binds one.
    const PauseButtons buttons{AddRow(column, Row(1), "Shop", Symbol::kCart),
                               AddRow(column, Row(1), "Give up mission", Symbol::kFlag, kRisky),
                               AddRow(column, Row(2), "Settings", Symbol::kSettings)};
    menu.shopButton = buttons.shop.Self();
    menu.shopClosed = closed;
    menu.refuseButton = buttons.refuse.Self();

    OnClick(AddRow(column, Row(3), "Free money", Symbol::kVideo), menu, &GameMenu::CheckVideo);
    // These rows come last in the upper group, so leaving them out opens no gap.
    if (SocialInstance::Instance) {
        OnClick(AddRow(column, Row(4), "Achievements", Symbol::kTrophy), menu, &GameMenu::OpenAchiv);
        OnClick(AddRow(column, Row(5), "Leaderboards", Symbol::kRanking), menu, &GameMenu::OpenLeadBoard);
    }
    const Tone quiet{Color::Hex(0x1D2536), kText};
    // Main menu and Exit make the same call, and the flag tells them apart: false for the first,
    // true for the second. They are measured from the foot of the column, one row pitch apart.
    OnClick(AddRow(column, BottomBand(kRowPitch, kTouch), "Main menu", Symbol::kHome, quiet), menu,
            &GameMenu::OpenExitMenu, false);
    OnClick(AddRow(column, BottomBand(0.0f, kTouch), "Exit", Symbol::kPower, quiet), menu, &GameMenu::OpenExitMenu,
            true);
    return buttons;
}

void AddMap(GameMenu& menu, Object& frame, const Camera& bigCam) {
    PinchOfZoom& view = Plate(frame, "Map", Fill(), City::kMapSea).Self().Add<PinchOfZoom>();
    // The island is 900 units square at a zoom of 1, so these limits let it run from 720 to 2880.
    view._minZoom = 0.8f;
    view._maxZoom = 3.2f;
    view._mouseWheelSensitivity = 2.0f;
    // Shows what `bigCam` films, so the camera needs its target before this panel is built.
    view.content = Picture(view.Self(), "Island", Centre({kMapSide, kMapSide}), {bigCam.target}).Self().Need<Widget>();
    menu.pinchOfZoom = view;
    // The view clips square, so its corners are rounded by a rim in the colour of the ground.
    Ring(frame, "Rim", Fill(-kGap), kNight, kGap + 1.0f, kPanelRadius + kGap);

    // Zoom out takes the corner, and Zoom in sits a button and a gap above it. They are added
    // after the view and its rim, and so lie on top.
    for (const bool bigger : {false, true}) {
        const Place place = BottomRight({kMapMargin, kMapMargin + (bigger ? kTouch + kGap : 0.0f)}, {kTouch, kTouch});
        OnClick(
            IconButton(frame, bigger ? "Zoom in" : "Zoom out", place, bigger ? Symbol::kPlus : Symbol::kMinus, kGlass),
            view, &PinchOfZoom::MapBigger, bigger);
    }
}

// Returns the text for the number, still empty, which the menu keeps as `textCubes`.
Text& AddTargetCount(Object& frame) {
    Object& pill =
        Plate(frame, "Targets", TopRight({kMapMargin, kMapMargin}, {222.0f, kTouch}), kPanel, Image::kRound).Self();
    Icon(pill, LeftBand(6.0f, 60.0f), Symbol::kTarget, 36.0f, kAccent);
    Label(pill, "Title", Inset(66.0f, 10.0f, 16.0f, 38.0f), "HIDDEN TARGETS", kCaption.Sized(13.0f).Left());
    return Label(pill, "Count", Inset(66.0f, 28.0f, 16.0f, 8.0f), "", kStrong.Sized(24.0f).Left());
}

}  // namespace

PauseButtons AddPausePanel(GameMenu& menu, Camera& bigCam) {
    Object& panel = Curtain(menu.Self(), "Pause panel");
    menu.menu_UI = panel;
    menu.bigCam = bigCam.Self();

    // Starts two margins and a column's width from the left, which leaves one margin between the
    // buttons and the map.
    Object& frame = SlideIn(Box(panel, "Map frame", Inset(2.0f * kMargin + kColumnWidth, kMargin, kMargin, kMargin)));
    AddMap(menu, frame, bigCam);
    menu.textCubes = AddTargetCount(frame);
    return AddButtons(menu, SlideIn(Box(panel, "Buttons", LeftBand(kMargin, kColumnWidth, kMargin)), {-40.0f, 0.0f}));
}

}  // namespace Corvid::Content
