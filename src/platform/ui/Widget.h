#pragma once

#include "platform/scene/Component.h"

namespace Platform {

struct WidgetSetup {
    Vec2 anchorMin{0.5f, 0.5f};  ///< Shares of the parent's rectangle, from its bottom left.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< The share of its own rectangle that it is placed by, and turns and scales about.
    Vec2 position;           ///< Of the pivot, from its place between the anchors.
    Vec2 sizeDelta;          ///< Its size beyond what the anchors span.
};

/// An anchored rectangle under a Canvas, in canvas units with y up. Its object's local position is `position`, its
/// local scale scales it, and its roll turns it (positive is anticlockwise), so an Animator can move it like anything
/// else.
class Widget : public Component {
public:
    using Setup = WidgetSetup;
    explicit Widget(WidgetSetup setup = {});

    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 sizeDelta;

    Vec2 Position() const;
    void SetPosition(Vec2 position);

    Vec2 Size() const;

    /// Makes it exactly its parent's rectangle.
    void Fill();

    /// Between screen pixels and its own units, which count from its pivot.
    Vec2 ToLocal(Vec2 screenPoint) const;
    Vec2 ToScreen(Vec2 localPoint) const;

    /// Moves its pivot onto a screen point.
    void SetScreenPosition(Vec2 screenPoint);
};

/// Fades, and switches the touch of, everything at and below its object.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksPointer = true;
};

/// Narrows where the widget on its object can be touched.
class HitFilter : public Component {
public:
    virtual bool Hits(Vec2 screenPoint) const = 0;
};

struct PointerEvent {
    int id = 0;
    Vec2 position;  ///< Screen pixels.
    Vec2 delta;     ///< Since the last event of this pointer.
};

}  // namespace Platform
