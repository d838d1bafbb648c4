/*
 * Builds the modal cards that ask a question, the panel that covers the screen during a wait, and
 * the Switches helper that shows or hides a panel. AddPrompt and AddPrivacyPrompt lay out their
 * own body and then share WithButtons, which puts yes on the right and no on the left.
 * AddFreeMoneyPrompt is an AddPrompt card whose parts are also handed to the offer. The prompts
 * come back with no click bound; the caller does that through the references in Prompt.
 */
#include "content/screens/menus/Prompts.h"

#include <fmt/core.h>

#include "content/screens/theme/Scenery.h"
#include "frontend/ads/AdsManager.h"
#include "frontend/ads/FreeMoneyOffer.h"
#include "frontend/ads/StopPanelDis.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

constexpr float kSide = 32.0f;
constexpr float kButtonRoom = kSide + kTouch + 20.0f;  ///< At the foot of a card.

struct Fact {
    const char* symbol;
    const char* heading;
    const char* text;
};

// These words tell the player what is stored and sent, so a change to either needs a change here.
// A fourth fact would take 110 units more of a card whose height is fixed.
constexpr Fact kPrivacyFacts[] = {
    {Symbol::kLock, "Kept on this device",
     "Your progress, settings, achievements and scores, and a short log of the names of game events."},
    {Symbol::kEye, "Sent over the network",
     "Only an empty request to example.com around ads and prompts, to see if you are online. That site sees your IP "
     "address."},
    {Symbol::kVideo, "Ads",
     "They are built-in playing tips that collect nothing. Your answer is stored and handed to them; the game is the "
     "same either way."},
};

constexpr Place kLeftHalf = Span({}, {0.5f, 1.0f}, 8.0f);
constexpr Place kRightHalf = Span({0.5f, 0.0f}, {1.0f, 1.0f}, 8.0f);

/// Keeps a button to its half of the row while `other` is in the other half, and to the middle once it has gone.
class CentresWhenAlone : public Component {
public:
    Ref<Object> other;

private:
    // Checked every frame, because `other` can be switched off at any time. Both places are half
    // the row wide, so the button moves without changing size. `other` must be set before the
    // first frame.
    void OnLateFrame() override {
        Self().Need<Widget>().Place(other->IsActive() ? kLeftHalf : Span({0.25f, 0.0f}, {0.75f, 1.0f}, 8.0f));
    }
};

Prompt WithButtons(const Modal& modal, Text& text, const char* yes, const char* no, Tone tone) {
    // The halves are inset by 8, so the row reaches 8 further out on all sides; the buttons end up
    // kTouch tall and kSide from the card's edges.
    Object& row = Box(modal.card, "Buttons", BottomBand(kSide - 8.0f, kTouch + 16.0f, kSide - 8.0f));
    return {modal, text, WithKey(TextButton(row, yes, kRightHalf, yes, tone), "return"),
            WithKey(TextButton(row, no, kLeftHalf, no), "escape")};
}

}  // namespace

Prompt AddPrompt(Object& screen, std::string name, const PromptWords& words) {
    const Modal modal = AddModal(screen, std::move(name), {600.0f, 350.0f}, words.title);
    Object& body = Box(modal.card, "Body", Inset(kSide, kModalHeader, kSide, kButtonRoom + 6.0f));
    // The tone of the yes button also colours the symbol and, at 16 %, the disc behind it.
    Object& disc =
        Plate(body, "Disc", Left(0.0f, {96.0f, 96.0f}), words.tone.face.WithAlpha(0.16f), Image::kRound).Self();
    Icon(disc, Fill(), words.symbol, 54.0f, words.tone.face);
    Text& text = Label(body, "Text", Inset(120.0f, 0.0f, 0.0f, 0.0f), words.text, kBody.Sized(24.0f).Left().Wrapped());
    return WithButtons(modal, text, words.yes, words.no, words.tone);
}

Prompt AddPrivacyPrompt(Object& screen) {
    const Modal modal = AddModal(screen, "Privacy panel", {760.0f, 610.0f}, "Your privacy");
    float down = kModalHeader;
    for (const Fact& fact : kPrivacyFacts) {
        Object& row = Box(modal.card, fact.heading, TopBand(down, 100.0f, kSide));
        Object& disc = Plate(row, "Disc", TopLeft({0.0f, 6.0f}, {60.0f, 60.0f}), kRaised, Image::kRound).Self();
        Icon(disc, Fill(), fact.symbol, 32.0f, kAccent);
        Label(row, "Heading", Inset(80.0f, 0.0f, 0.0f, 68.0f), fact.heading, kHeading.Sized(26.0f).Left());
        Label(row, "Text", Inset(80.0f, 36.0f, 0.0f, 10.0f), fact.text, kBody.Sized(19.0f).In(kMuted).Left().Wrapped());
        // Rows are 100 tall with a gap of 10, so the third runs from 220 to 320 below the header.
        down += 110.0f;
    }
    Text& question = Label(modal.card, "Question", BottomBand(kButtonRoom, 56.0f, kSide),
                           "May ads use your data? You can change your answer in the main menu.", kBody.Sized(20.0f));
    return WithButtons(modal, question, "Accept", "Refuse", kPrimary);
}

Prompt AddFreeMoneyPrompt(Object& screen, FreeMoneyOffer& offer) {
    const Prompt prompt =
        AddPrompt(screen, "Free money panel", {"Free money", Symbol::kVideo, "", "Watch", "Close", kPaying});
    // Replaces the label but not the object's name, which stays Watch.
    prompt.yes.Self().Child(0).Need<Text>().text = fmt::format("Watch  +${}", AdsManager::kFreeMoney);
    prompt.text.format.size = 28.0f;
    // Filled by position, so the order has to follow the fields of FreeMoneyOffer. Where the offer
    // is part of a larger object, as with the main menu's manager, the rest of that object is
    // untouched.
    offer = {prompt.modal.root, prompt.text, prompt.yes.Self()};
    prompt.no.Self().Add<CentresWhenAlone>().other = prompt.yes.Self();
    return prompt;
}

// Has no button, so it stays up until code hides it.
Object& AddStopPanel(Object& screen) {
    Object& panel = Cover(screen, "Stop panel", kNight.WithAlpha(0.94f));
    panel.Add<StopPanelDis>();
    Spinner(panel, Centre({84.0f, 84.0f}, {0.0f, 34.0f}));
    Label(panel, "Text", Centre({400.0f, 44.0f}, {0.0f, -52.0f}), "One moment...", kHeading);
    return panel;
}

// `click` runs before the panel changes, and without a check, so an empty function would throw at
// the press. The closure refers to `panel`, which must exist for as long as the button can be
// pressed.
void Switches(Button& button, Object& panel, bool shown, std::function<void()> click) {
    button.onClick.Bind(panel, [&panel, shown, click = std::move(click)] {
        click();
        panel.SetActive(shown);
    });
}

}  // namespace Corvid::Content
