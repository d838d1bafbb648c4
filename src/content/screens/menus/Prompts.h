#pragma once

#include "content/screens/theme/Theme.h"

namespace Corvid {
struct FreeMoneyOffer;
}

/// The small panels that ask something, in whichever scene. All start hidden, and the caller binds their buttons.
namespace Corvid::Content {

struct Prompt {
    Theme::Modal modal;
    Platform::Text& text;
    Platform::Button& yes;  ///< Enter presses it.
    Platform::Button& no;   ///< Esc presses it.
};

struct PromptWords {
    const char* title;
    const char* symbol;
    const char* text;
    const char* yes;
    const char* no;
    Theme::Tone tone = Theme::kPrimary;
};

/// The panel is named `name`, and its buttons after their words.
Prompt AddPrompt(Platform::Object& screen, std::string name, const PromptWords& words);

/// Says what is kept and what is sent; `yes` gives consent and `no` refuses it.
Prompt AddPrivacyPrompt(Platform::Object& screen);

/// Fills the fields of `offer`.
Prompt AddFreeMoneyPrompt(Platform::Object& screen, FreeMoneyOffer& offer);

/// What waits behind an ad.
Platform::Object& AddStopPanel(Platform::Object& screen);

/// Has `button` show or hide `panel`, with the sound that `click` makes.
void Switches(Platform::Button& button, Platform::Object& panel, bool shown, std::function<void()> click);

}  // namespace Corvid::Content
