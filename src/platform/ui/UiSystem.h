#pragma once

#include <memory>
#include <vector>

#include "platform/base/Current.h"
#include "platform/scene/LiveList.h"
#include "platform/ui/Canvas.h"

namespace Platform {

class GlyphAtlas;
class Shortcut;
class Sketch;
struct PointerChange;
struct ScreenList;

/// Hands pointers and keys to the widgets, and draws them. Nothing here needs a GL context.
class UiSystem : public Current<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// The frame loop's pointer pass.
    void Update();

    void Draw(ScreenList& list);

    /// The front one that a finger would land on there, or null.
    Widget* WidgetAt(Vec2 screenPoint);

    /// Whether a finger on the middle of `widget` would land on it, or on something inside it.
    bool IsReachable(const Widget& widget);

    /// Whether the free mouse is over `object`, or something inside it.
    bool IsHovered(const Object& object) const { return hovered_ && hovered_->IsWithin(object); }

    LiveList<Canvas> canvases;
    LiveList<Shortcut> shortcuts;

private:
    struct Target {
        Widget* widget;
        WidgetFrame frame;
        Rect clip;
    };

    /// A pointer that is down on a widget.
    struct Grip {
        int id;
        Ref<Object> touched;
        Ref<Object> holder;  ///< What took the press, or later the drag.
        Vec2 start;
        Vec2 last;
        bool clickable = true;
    };

    template <class Visit>
    static void ForEachChild(const Object& object, const Visit& visit);

    const std::vector<Canvas*>& CanvasesBackToFront();
    void DrawBranch(Sketch& sketch, const Widget& widget, WidgetFrame frame);
    void FindTargets();
    void FindTargetsIn(Widget& widget, const WidgetFrame& frame, Rect clip);

    void Press(const PointerChange& change);
    void Move(Grip& grip, Vec2 position);
    void Lift(const Grip& grip, const PointerChange& change);
    void RunShortcuts();

    std::unique_ptr<GlyphAtlas> atlas_;  ///< Made when something is first drawn.
    std::vector<Canvas*> sorted_;
    std::vector<Target> targets_;  ///< Back to front.
    std::vector<Grip> grips_;
    Ref<Object> hovered_;
};

/// The active widgets next below `object`, but for canvases, which have their own turn.
template <class Visit>
void UiSystem::ForEachChild(const Object& object, const Visit& visit) {
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        Widget* widget = child->Get<Widget>();
        if (!widget) {
            ForEachChild(*child, visit);
        } else if (!widget->isCanvas_) {
            visit(*widget);
        }
    }
}

}  // namespace Platform
