#pragma once

#include <optional>

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// Fills the Widget on its object with a picture, or without one with plain colour. Its shape is worked out for the
/// screen's own pixels, so round edges are smooth at any size; the shape masks the picture.
class Image : public Graphic {
public:
    /// A corner radius that makes a circle of a square, and a pill of anything else.
    static constexpr float kRound = 1e6f;

    enum class Fill {
        None,
        Horizontal,  ///< From the left.
        Vertical,    ///< From the bottom.
        Radial,      ///< A sector of the largest circle in the widget, or with a `stroke` an arc with round ends.
    };

    /// The colour that `color` is multiplied by at each end.
    struct Gradient {
        Color from;  ///< At the bottom, or the left.
        Color to;
        bool horizontal = false;
    };

    Sprite sprite;            ///< One with a border is drawn in nine slices, and takes no other shape.
    bool keepAspect = false;  ///< Shrinks to the picture's proportions.
    float cornerRadius = 0.0f;
    float stroke = 0.0f;    ///< Above 0, only a line this wide along the inside of the edge.
    float softness = 0.0f;  ///< Units over which the edge fades: shadows and glows.
    std::optional<Gradient> gradient;

    Fill fill = Fill::None;
    float fillAmount = 1.0f;  ///< The share that shows, when it has a way of filling.
    float arcStart = 0.0f;    ///< Degrees clockwise from the top.
    float arcSweep = 360.0f;  ///< Degrees when full; negative runs anticlockwise.

    void Draw(Sketch& sketch, const WidgetFrame& frame) const override;
};

}  // namespace Platform
