/*
 * Works out where widgets lie on the screen from their anchors, pivot and local pose. No frame is
 * cached: Frame climbs to the root and builds the frames from there down, so it is always current
 * but costs more the deeper the widget lies. A caller that already has the parent's frame uses
 * FrameWithin instead.
 */
#include "platform/ui/Widget.h"

namespace Platform {
namespace {

Vec2 PointIn(const Rect& rect, Vec2 share) {
    return rect.min + Scale(rect.Size(), share);
}

}  // namespace

Widget& AddWidget(Object& parent, std::string name, const WidgetSetup& setup) {
    Widget& widget = parent.AddChild(std::move(name)).Add<Widget>();
    widget.Place(setup);
    return widget;
}

void Widget::Place(const WidgetSetup& setup) {
    anchorMin = setup.anchorMin;
    anchorMax = setup.anchorMax;
    pivot = setup.pivot;
    sizeDelta = setup.sizeDelta;
    SetPosition(setup.position);
}

Vec2 Widget::Position() const {
    const Vec3 position = Self().LocalPosition();
    return {position.x, position.y};
}

void Widget::SetPosition(Vec2 position) {
    Self().SetLocalPosition({position.x, position.y, 0.0f});
}

Vec2 Widget::Size() const {
    return Frame().rect.Size();
}

void Widget::Fill() {
    anchorMin = sizeDelta = {};
    anchorMax = {1.0f, 1.0f};
    // With no offset, the pivot lands on the same share of the parent's rectangle, so the two
    // coincide whatever the pivot is.
    Self().SetLocalPose({});
}

Vec2 Widget::ToLocal(Vec2 screenPoint) const {
    return Frame().ToLocal(screenPoint);
}

Vec2 Widget::ToScreen(Vec2 localPoint) const {
    return Frame().ToScreen(localPoint);
}

void Widget::SetScreenPosition(Vec2 screenPoint) {
    const Widget* parent = ParentWidget();
    if (!parent) return;
    const WidgetFrame outer = parent->Frame();
    // Adds the way from the present pivot to the target, both in the parent's units, so the
    // anchors need not be known.
    SetPosition(Position() + outer.ToLocal(screenPoint) - outer.ToLocal(FrameWithin(outer).origin));
}

Widget* Widget::ParentWidget() const {
    const Object* parent = Self().Parent();
    return parent ? parent->GetInParents<Widget>() : nullptr;
}

WidgetFrame Widget::Frame() const {
    const Widget* parent = ParentWidget();
    return parent ? FrameWithin(parent->Frame()) : RootFrame();
}

WidgetFrame Widget::RootFrame() const {
    // The default frame has an empty rectangle at the screen's origin and one pixel to the unit,
    // so the anchors add nothing and the size is sizeDelta.
    return FrameWithin({});
}

WidgetFrame Widget::FrameWithin(const WidgetFrame& parent) const {
    // For a parent from -100 to 100, anchors 0 and 0.5 span -100 to 0. A sizeDelta of -20 leaves a
    // width of 80, and a middle pivot puts the origin at -50 and the rectangle at -40 to 40 around
    // it.
    const Rect anchors{PointIn(parent.rect, anchorMin), PointIn(parent.rect, anchorMax)};
    const Vec2 size = anchors.Size() + sizeDelta;
    const Pose& pose = Self().LocalPose();
    // Only x and y of these axes are used below, so a turn out of the plane merely foreshortens
    // the widget.
    const Vec3 right = pose.Right() * pose.scale.x;
    const Vec3 up = pose.Up() * pose.scale.y;
    return {.rect = {-Scale(size, pivot), size - Scale(size, pivot)},
            .origin = parent.ToScreen(PointIn(anchors, pivot) + Position()),
            .right = parent.right * right.x + parent.up * right.y,
            .up = parent.right * up.x + parent.up * up.y};
}

void CanvasGroup::OnEnable() {
    Self().Need<Widget>().group_ = this;
}

void CanvasGroup::OnDisable() {
    // Get rather than Need, so that a missing widget is passed over.
    if (Widget* widget = Self().Get<Widget>()) widget->group_ = nullptr;
}

}  // namespace Platform
