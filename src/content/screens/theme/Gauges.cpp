/*
 * Assembles controls that show or set a value from plates and boxes, and wires the pieces into the
 * Slider, Dropdown, Image or ScrollView that the caller gets back. Two small components follow a
 * scroll view: in the late frame they compare its screen bounds with those of its content and
 * adjust their own widget. Both do nothing while the content is unset, so a scroller can be built
 * first and given its list later.
 */
#include "content/screens/theme/Gauges.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Shortcut.h"

namespace Corvid::Content::Theme {
namespace {

constexpr Color kTrack = Color::Hex(0x46536F);
constexpr float kKnob = 32.0f;
constexpr float kTrackHeight = 10.0f;
constexpr float kListPadding = 8.0f;
constexpr float kBeyondTheScreen = 4000.0f;
constexpr float kFadeHeight = 56.0f;

/// Spans the share of its parent's height that a list has in view.
class ScrollMark : public Component {
public:
    explicit ScrollMark(ScrollView& view) : view_(view) {}

private:
    void OnLateFrame() override {
        if (!view_->content) return;
        const Rect seen = view_->Self().Need<Widget>().ScreenBounds();
        const Rect all = view_->content->ScreenBounds();
        Widget& mark = Self().Need<Widget>();
        // The anchors are shares of the frame's height. With a list from 0 to 1000 and a view from
        // 600 to 1000, the mark spans 0.6 to 1.0, the upper two fifths.
        mark.anchorMin.y = InverseLerp(all.min.y, all.max.y, seen.min.y);
        mark.anchorMax.y = InverseLerp(all.min.y, all.max.y, seen.max.y);
        mark.emphasis.alpha = all.Size().y > seen.Size().y + 1.0f ? 1.0f : 0.0f;
    }

    Ref<ScrollView> view_;
};

/// Thins the list out towards an edge past which it goes on, so that a row is never seen cut off sharply.
class ScrollFade : public Component {
public:
    ScrollFade(ScrollView& view, bool top) : view_(view), top_(top) {}

private:
    void OnLateFrame() override {
        if (!view_->content) return;
        const Rect seen = view_->Self().Need<Widget>().ScreenBounds();
        const Rect all = view_->content->ScreenBounds();
        const float beyond = top_ ? all.max.y - seen.max.y : seen.min.y - all.min.y;
        Widget& fade = Self().Need<Widget>();
        // Grows with the hidden length: half a fade's height past the edge gives 0.5, a full
        // height or more gives 1. The floor of 1 keeps a fade without height from dividing by
        // zero.
        fade.emphasis.alpha = Clamp01(beyond / std::max(fade.ScreenBounds().Size().y, 1.0f));
    }

    Ref<ScrollView> view_;
    bool top_;
};

Widget& AddFill(Object& track, Color color) {
    return Plate(track, "Fill", Fill(), color, Image::kRound).Self().Need<Widget>();
}

}  // namespace

Slider& Bar(Object& parent, std::string name, const Place& place, Color color) {
    Object& track = Plate(parent, std::move(name), place, kTrack.WithAlpha(0.8f), Image::kRound).Self();
    Slider& slider = track.Add<Slider>();
    slider.fill = AddFill(track, color);
    return slider;
}

Slider& DragBar(Object& parent, std::string name, const Place& place, float min, float max) {
    Slider& slider = Box(parent, std::move(name), place).Add<Slider>();
    // The line is one knob shorter than the box, 16 units at each end, so a knob centred on either
    // end of it stays inside the box.
    const Place line{{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {}, {-kKnob, kTrackHeight}};
    Object& track = Plate(slider.Self(), "Track", line, kTrack, Image::kRound).Self();
    slider.interactable = true;
    slider.fill = AddFill(track, kAccent);
    slider.handle = Plate(track, "Knob", Centre({kKnob, kKnob}), kText, Image::kRound).Self().Need<Widget>();
    slider.SetRange(min, max);
    return slider;
}

Dropdown& Choice(Object& parent, std::string name, const Place& place, std::vector<std::string> options) {
    Object& face = Plate(parent, std::move(name), place, kRaised, kButtonRadius).Self();
    Dropdown& dropdown = face.Add<Dropdown>();
    dropdown.caption = Label(face, "Caption", Inset(20.0f, 0.0f, kTouch, 0.0f), "", kStrong.Left());
    Icon(face, RightBand(0.0f, kTouch), Symbol::kDown, 32.0f, kAccent);

    Object& list = face.AddChild("List").Add<Canvas>(Order::kList).Self();
    Box(list, "Outside", Fill(-kBeyondTheScreen)).Add<Shortcut>(std::vector<std::string>{"escape"});
    const float height = kTouch * static_cast<float>(options.size()) + 2.0f * kListPadding;
    // The sheet's top edge lies 4 units below the face. Pivoted keeps that rectangle and only
    // moves the pivot to its middle.
    Object& sheet = SlideIn(Panel(list, "Sheet", Pivoted(BottomBand(-height - 4.0f, height)), kTrack), {0.0f, 12.0f});
    for (const std::string& option : options) {
        // The number of items so far is the index of this row, which keeps items and options in
        // the same order. Each row gives up one unit at its top as a gap.
        const float down = kListPadding + kTouch * static_cast<float>(dropdown.items.size());
        dropdown.items.push_back(TextButton(sheet, option, TopBand(down + 1.0f, kTouch - 1.0f, kListPadding), option));
    }
    dropdown.list = list;
    // Moved only here, because the height and the loop above still read the options.
    dropdown.options = std::move(options);
    return dropdown;
}

Image& Arc(Object& parent, std::string name, const Place& place, Color color, float width, float start, float sweep) {
    Image& arc = Ring(parent, std::move(name), place, color, width);
    arc.fill = Image::Fill::Radial;
    arc.arcStart = start;
    arc.arcSweep = sweep;
    return arc;
}

ScrollView& Scroller(Object& parent, std::string name, const Place& place) {
    Object& frame = Box(parent, std::move(name), place);
    ScrollView& view = Box(frame, "View").Add<ScrollView>();
    view.horizontal = false;
    // The mark is a sibling of the view, so it does not scroll with the list. The negative margin
    // puts it 5 to 9 units outside the frame's right edge.
    Plate(frame, "Mark", RightBand(-9.0f, 4.0f), kMuted.WithAlpha(0.6f), Image::kRound).Self().Add<ScrollMark>(view);
    return view;
}

void FadeEdges(ScrollView& view, Color ground) {
    // The fades go into the view's parent, so the view must have one that does not scroll, such as
    // the frame that Scroller makes.
    Object& frame = *view.Self().Parent();
    const Color clear = kWhite.WithAlpha(0.0f);
    for (const bool top : {false, true}) {
        Image& fade = Plate(frame, top ? "Top fade" : "Bottom fade",
                            top ? TopBand(0.0f, kFadeHeight) : BottomBand(0.0f, kFadeHeight), ground);
        fade.gradient = top ? Image::Gradient{clear, kWhite} : Image::Gradient{kWhite, clear};
        fade.Self().Add<ScrollFade>(view, top);
    }
}

}  // namespace Corvid::Content::Theme
