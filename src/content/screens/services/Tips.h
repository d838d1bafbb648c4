#pragma once

namespace Corvid::Content {

/// A piece of advice, for the loading screen and the ad cards.
struct Tip {
    const char* symbol;
    const char* title;
    const char* text;
};

/// Each in its turn, also from one start of the game to the next.
const Tip& NextTip();

}  // namespace Corvid::Content
