#pragma once

#include "content/screens/theme/Theme.h"

/// What dresses the screens that take up the whole window.
namespace Corvid::Content::Theme {

/// A Cover that nothing shows through. While it is up, the city behind it is not drawn.
Object& Curtain(Object& parent, std::string name);

/// Fills `parent` with the city's roofs against the evening sky.
Object& Skyline(Object& parent);

/// The crow in its disc.
Sprite Emblem();

/// The game's name on one line, or on two.
Object& Wordmark(Object& parent, const Place& place, float size, bool stacked);

/// A ring with a gap that turns.
Image& Spinner(Object& parent, const Place& place);

/// A pill with a coin, and the text for the sum.
Text& MoneyPill(Object& parent, const Place& place);

}  // namespace Corvid::Content::Theme
