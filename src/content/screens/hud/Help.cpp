/*
 * Builds the help card that greets a new player and the component that brings it up. The card
 * hangs under the foot controls, so those must exist first, and it starts hidden. In a first game
 * a routine waits for the foot controls to show and the gift window to close, and then asks the
 * game manager to open the card.
 */
#include <iterator>
#include "content/screens/hud/ControlKit.h"
#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Theme.h"
#include "core/hub/GameManager.h"
#include "core/pickups/DailyGifts.h"
#include "core/progress/ProfileKeys.h"
#include "frontend/widgets/HelpPanel.h"
#include "platform/scene/Find.h"
#include "platform/store/Store.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

constexpr float kRowPitch = 30.0f;
constexpr float kColumn = 104.0f;   ///< Where the keys or symbols end.
constexpr float kFirstTip = 56.0f;  ///< Below the title.
constexpr float kCardWidth = 356.0f;

// One tip in two wordings: a key cap with its text, and a symbol with its text for touch.
struct Tip {
    const char* keys;
    const char* byKeys;
    const char* symbol;
    const char* byTouch;
};

constexpr Tip kTips[] = {
    {"W A S D", "Walk and drive", Symbol::kRun, "Left thumb: walk and steer"},
    {"Mouse", "Look round", Symbol::kTouch, "Drag anywhere else: look round"},
    {"LMB", "Punch or fire", "fire", "Punch or fire; slide to aim"},
    {"RMB", "Aim", Symbol::kAim, "Hold to take aim"},
    {"F", "Take any car, at its door", Symbol::kDoor, "Take any car, at its door"},
    {"Esc", "Map, shop and settings", Symbol::kPause, "Map, shop and settings"},
};

/// Brings the help up in a profile's first game, once the opening and the gift are out of the way.
class FirstPlayHelp : public Component {
    // The stored value is only read here, not changed.
    void OnCreate() override {
        if (Store::GetInt(Keys::kFirstPlay) == 0) Start(AwaitCalm());
    }

    static Routine AwaitCalm() {
        // The HUD adds the gift window after the help, so DailyGifts may be looked for only once
        // building is done.
        co_await NextStep();
        co_await Until([] { return GameManager::instance->TPS_UI->IsActive(); });
        // Looked up after the first wait and kept in the routine, since the condition below refers
        // to it at every check. If the window is not open, that wait ends at once.
        const Ref<Object> gift = TheOnly<DailyGifts>()->panelGifts;
        co_await Until([&] { return !gift->IsActive(); });
        GameManager::instance->StartHelpPanel();
    }
};

// Both sets of rows are built at the same heights in two boxes, one for keys and one for touch.
void AddTips(Object& card) {
    Object& keys = KeysOnly(Box(card, "By keys"));
    Object& touch = TouchOnly(Box(card, "By touch"));
    const Style style = kBody.Sized(18.0f).Left();
    float top = kFirstTip;
    for (const Tip& tip : kTips) {
        // The cap is placed by its right edge and the middle of its row: the first row starts 56
        // down, so its middle is 71 down.
        KeyHint(keys, tip.keys, {0.0f, 1.0f}, {kColumn - kGap, -top - kRowPitch / 2.0f}).Need<Widget>().pivot.x = 1.0f;
        Label(keys, "Tip", TopLeft({kColumn, top}, {240.0f, kRowPitch}), tip.byKeys, style);
        Emblem(touch, TopLeft({kMargin - 4.0f, top}, {kRowPitch, kRowPitch}), tip.symbol, 22.0f, kAccent);
        Label(touch, "Tip", TopLeft({60.0f, top}, {284.0f, kRowPitch}), tip.byTouch, style);
        top += kRowPitch;
    }
}

}  // namespace

void AddHelp(const HudOwners& owners) {
    // The game goes on beside it, so that each control can be tried as it is read.
    Object& card = Plate(*owners.hub.TPS_UI, "Help", Top(16.0f, {kCardWidth, 392.0f}), kPanel, kPanelRadius).Self();
    SlideIn(card, {0.0f, 40.0f}).SetActive(false);
    Label(card, "Title", TopBand(16.0f, 40.0f, kMargin), "Welcome to Corvid City",
          kHeading.Sized(26.0f).In(kAccent).Left());
    AddTips(card);
    // Without it a newcomer closes the card not knowing where his first work is.
    const float below = kFirstTip + kRowPitch * static_cast<float>(std::size(kTips)) + 0.5f * kGap;
    Label(card, "Work", TopLeft({kMargin, below}, {kCardWidth - 2.0f * kMargin, 40.0f}),
          "Work waits in the glowing rings. Find their badges on the map.",
          kBody.Sized(17.0f).In(kAccent).Left().Wrapped());

    Object& close = Plate(card, "Got it", Pivoted(Bottom(16.0f, {170.0f, kTouch})), kAccent, kButtonRadius).Self();
    Label(close, "Label", Fill(), "Got it", kHeading.Sized(27.0f).In(kInk));
    close.Add<HelpPanel>();
    BindKey(close, "return");

    // The card must be stored before the routine calls StartHelpPanel.
    owners.hub.helpPanel = card;
    owners.hub.Self().Add<FirstPlayHelp>();
}

}  // namespace Corvid::Content::HudParts
