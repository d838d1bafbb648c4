#pragma once

#include "platform/ui/Widget.h"

namespace Platform {

/// The widget at the root of a screen. It covers the window and is 720 units high, so from 960 to 1680 units wide
/// between 4:3 and 21:9; in a narrower window it grows taller instead. Below another widget it fills that one, and only
/// lifts its branch into its own place in the order, clear of any clipping.
class Canvas : public Widget {
public:
    static constexpr float kHeight = 720.0f;
    static constexpr float kLeastWidth = 960.0f;

    /// Canvases are drawn by rising `order`, and those of one order as they were created.
    explicit Canvas(int sortOrder = 0);

    int order;

    /// Pixels to a unit.
    static float ScreenScale();

    /// How much of it shows as a whole, from 0 to 1.
    virtual float Presence() const { return 1.0f; }

private:
    void OnEnable() override;
    void OnDisable() override;
    WidgetFrame RootFrame() const override;
};

/// A canvas of no size that hangs at its object's place in the world, faces the camera and shrinks with distance. It is
/// drawn over the scenery, and under the screens.
class WorldCanvas : public Canvas {
public:
    WorldCanvas() : Canvas(-1000) {}

    float metresPerUnit = 0.01f;
    float range = 40.0f;        ///< Metres from the camera at which it has faded away.
    float largestScale = 1.0f;  ///< However near the camera comes, against a screen's canvas.

    float Presence() const override;

private:
    WidgetFrame RootFrame() const override;
};

}  // namespace Platform
