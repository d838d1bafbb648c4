/*
 * Covers the screen with a tip and a countdown while an ad is showing. AddAdCard builds the
 * widgets once and hands them to a component that sits on the screen and not on the card, so it
 * does not depend on the card being active. The ad service's onOpened signal fills the card and
 * shows it, and each frame then asks the service whether the ad is still up. Dismissing also goes
 * to the service, and the card is hidden once that reports the ad as over.
 */
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/services/Tips.h"
#include "content/screens/theme/Gauges.h"
#include "content/screens/theme/Scenery.h"
#include "platform/services/Services.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

class AdCard : public Component {
public:
    Ref<Object> card;
    Ref<Text> symbol, title, text, kind, seconds, closeLabel;
    Ref<Image> countdown;

    void Dismiss() { Services::Get().adScreen.Dismiss(); }

private:
    void OnCreate() override { Services::Get().adScreen.onOpened.Add(this, &AdCard::Open); }

    void Open(AdKind opened) {
        const Tip& tip = NextTip();
        symbol->text = tip.symbol;
        title->text = tip.title;
        text->text = tip.text;
        kind->text = opened == AdKind::Rewarded ? "AD  ·  WATCH TO THE END FOR YOUR REWARD" : "AD";
        closeLabel->text = opened == AdKind::Rewarded ? "Skip" : "Close";
        card->SetActive(true);
    }

    void OnFrame() override {
        const AdScreen& screen = Services::Get().adScreen;
        if (!screen.IsShowing()) return card->SetActive(false);
        // The arc empties from 1 to 0. The figure rounds up, so with 0.3 seconds left it still
        // says 1, and it reaches 0 just as the time runs out.
        countdown->fillAmount = screen.SecondsLeft() / AdScreen::kLength;
        seconds->text = std::to_string(CeilToInt(screen.SecondsLeft()));
    }
};

}  // namespace

void AddAdCard(Object& screen) {
    AdCard& ad = screen.Add<AdCard>();
    Object& card = Curtain(screen, "Ad");
    ad.card = card;
    Skyline(card);
    ad.kind =
        Label(card, "Kind", TopLeft({kMargin + 8.0f, kMargin}, {520.0f, kTouch}), "", kCaption.Sized(17.0f).Left());

    Object& middle = SlideIn(Box(card, "Tip", Centre({760.0f, 380.0f}, {0.0f, 70.0f})), {0.0f, -30.0f});
    Object& disc = Plate(middle, "Disc", Top(0.0f, {160.0f, 160.0f}), kAccent, Image::kRound).Self();
    ad.symbol = Icon(disc, Fill(), "", 96.0f, kInk);
    ad.title = Label(middle, "Title", TopBand(190.0f, 70.0f), "", kTitle.Sized(60.0f));
    ad.text = Label(middle, "Text", TopBand(268.0f, 90.0f, 40.0f), "", kBody.Sized(28.0f).Wrapped());

    // Clears the 150-wide close button in the corner by one gap. The arc and the figure share this
    // place, so the number stands inside the ring.
    const Place dial = TopRight({kMargin + 150.0f + kGap, kMargin}, {kTouch, kTouch});
    ad.countdown = Arc(card, "Countdown", dial, kAccent, 6.0f, 0.0f, 360.0f);
    ad.seconds = Label(card, "Seconds", dial, "", kStrong.Sized(26.0f));
    Button& close = TextButton(card, "Close ad", TopRight({kMargin, kMargin}, {150.0f, kTouch}), "");
    ad.closeLabel = close.Self().Child(0).Need<Text>();
    OnClick(WithKey(close, "escape"), ad, &AdCard::Dismiss);
}

}  // namespace Corvid::Content
