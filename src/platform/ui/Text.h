#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/drawing/TextLayout.h"

namespace Platform {

/// Sets UTF-8 text in the Widget on its object.
class Text : public Graphic {
public:
    std::string text;
    TextFormat format;
    float outline = 0.0f;  ///< Units.
    Color outlineColor = kBlack;

    /// Whether it sticks out of its widget even when shrunk as far as it may.
    bool IsClipped() const;

    /// Of the letters themselves, in pixels.
    Rect ScreenBounds() const;

    void Draw(Sketch& sketch, const WidgetFrame& frame) const override;

private:
    const TextLayout& LayoutIn(Vec2 room) const;
    void DrawLetters(Sketch& sketch, const WidgetFrame& frame, float grownBy, Color ink) const;

    // The last layout, and what it was made from.
    mutable TextLayout layout_;
    mutable std::string laidText_;
    mutable TextFormat laidFormat_;
    mutable Vec2 laidRoom_;
};

}  // namespace Platform
