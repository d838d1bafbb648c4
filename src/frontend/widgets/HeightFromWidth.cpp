/*
 * Sizes each child to 0.6 of its width, then gives the list the sum of those heights, the gaps and
 * a padding.
 */
#include "frontend/widgets/HeightFromWidth.h"

#include "platform/ui/Widget.h"

namespace Corvid {
namespace {

constexpr float kPadding = 3.0f;

void SetHeight(Widget& widget, float height) {
    // Adds the difference instead of the height itself: a widget 40 high that should be 60 grows
    // by 20.
    widget.sizeDelta.y += height - widget.Size().y;
}

}  // namespace

void HeightFromWidth::OnStart() {
    for (const Object* child : Self().Children()) {
        Widget& button = child->Need<Widget>();
        SetHeight(button, kAspect * button.Size().x);
        height += button.Size().y + kSpacing;
    }
    height += kPadding;
    SetHeight(Self().Need<Widget>(), height);
}

}  // namespace Corvid
