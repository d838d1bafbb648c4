#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/WidgetFrame.h"

namespace Platform {

class CanvasGroup;
class Graphic;

struct WidgetSetup {
    Vec2 anchorMin{0.5f, 0.5f};  ///< Shares of the parent's rectangle, from its bottom left.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< The share of its own rectangle that it is placed by, and turns and scales about.
    Vec2 position;           ///< Of the pivot, from its place between the anchors.
    Vec2 sizeDelta;          ///< Its size beyond what the anchors span.
};

/// An anchored rectangle under a Canvas, in canvas units with y up. Its object's local position is `position`, its
/// local scale scales it, and its roll turns it (positive is anticlockwise), so an Animator can move it like anything
/// else. Children are drawn over their parent, and later ones over earlier ones.
class Widget : public Component {
public:
    // See WidgetSetup.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    bool touchable = false;  ///< Takes the pointers that land on it. Controls set it themselves.
    bool clips = false;      ///< Nothing below it shows, or can be touched, outside its rectangle.

    /// How a control shows its state. It acts on the picture of everything at and below it, and never on the layout.
    struct Emphasis {
        float scale = 1.0f;
        float light = 0.0f;  ///< Towards white above 0, towards black below.
        float alpha = 1.0f;
        Vec2 shift;
    } emphasis;

    void Place(const WidgetSetup& setup);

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

    WidgetFrame Frame() const;
    Rect ScreenBounds() const { return Frame().ScreenBounds(); }
    Vec2 ScreenCentre() const { return ScreenBounds().Centre(); }

    /// The nearest above it; objects without a widget in between count for nothing.
    Widget* ParentWidget() const;

protected:
    /// The frame of a widget that has no parent.
    virtual WidgetFrame RootFrame() const;

    bool isCanvas_ = false;

private:
    friend class CanvasGroup;
    friend class Graphic;
    friend class UiSystem;

    WidgetFrame FrameWithin(const WidgetFrame& parent) const;

    // The live ones on its object.
    std::vector<Graphic*> graphics_;
    const CanvasGroup* group_ = nullptr;
};

/// A new last child of `parent` that carries a widget.
Widget& AddWidget(Object& parent, std::string name, const WidgetSetup& setup);

/// Fades, and switches the touch of, everything at and below the widget on its object.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool blocksPointer = true;

private:
    void OnEnable() override;
    void OnDisable() override;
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
