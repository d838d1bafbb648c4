/*
 * Keeps the graphic in its widget's list of plain pointers exactly while it is enabled.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Widget.h"

namespace Platform {

void Graphic::OnEnable() {
    Self().Need<Widget>().graphics_.push_back(this);
}

void Graphic::OnDisable() {
    if (Widget* widget = Self().Get<Widget>()) std::erase(widget->graphics_, this);
}

}  // namespace Platform
