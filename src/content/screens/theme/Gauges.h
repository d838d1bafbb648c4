#pragma once

#include <vector>

#include "content/screens/theme/Theme.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

/// The theme's widgets that show or set a value.
namespace Corvid::Content::Theme {

/// A bar to look at. The coloured part is `fill`, with an Image.
Slider& Bar(Object& parent, std::string name, const Place& place, Color color);

/// A bar with a knob to drag.
Slider& DragBar(Object& parent, std::string name, const Place& place, float min, float max);

Dropdown& Choice(Object& parent, std::string name, const Place& place, std::vector<std::string> options);

/// Part of a ring, `width` thick, that its fillAmount fills; degrees clockwise from the top.
Image& Arc(Object& parent, std::string name, const Place& place, Color color, float width, float start, float sweep);

/// A list that scrolls up and down, with a mark at its right that shows how far. Its `content` is still to be set.
ScrollView& Scroller(Object& parent, std::string name, const Place& place);

/// Lets a scroller's list fade into `ground`, the colour behind it, at an edge past which there is more.
void FadeEdges(ScrollView& view, Color ground);

}  // namespace Corvid::Content::Theme
