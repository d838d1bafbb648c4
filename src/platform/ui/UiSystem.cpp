/*
 * Walks the widget trees of the canvases from back to front, either to draw them or to gather what
 * can be touched. Both walks hand each child its parent's frame and a clip that narrows on the way
 * down. WidgetAt searches the gathered targets from the end, so the widget drawn last wins. The
 * lists of canvases and targets are scratch, rebuilt by each call that needs them.
 */
#include "platform/ui/UiSystem.h"

#include "platform/app/Application.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/drawing/GlyphAtlas.h"
#include "platform/ui/drawing/Sketch.h"

namespace Platform {
namespace {

constexpr int kDrawAttempts = 3;      ///< The atlas may have to grow twice.
constexpr float kCullMargin = 48.0f;  ///< Pixels that shadows and letters may reach beyond their widget.
constexpr float kInvisible = 1 / 255.0f;

void Emphasise(WidgetFrame& frame, const Widget::Emphasis& emphasis) {
    // Keeps the centre in place: with the centre at 50 and a scale of 0.9 the origin moves by 5,
    // and 5 + 45 is 50 again. It must come before the axes are scaled, because ToScreen uses them.
    frame.origin = frame.ToScreen(frame.rect.Centre() * (1.0f - emphasis.scale) + emphasis.shift);
    frame.right *= emphasis.scale;
    frame.up *= emphasis.scale;
}

bool MayShow(const Rect& bounds, const Rect& clip) {
    const Vec2 margin{kCullMargin, kCullMargin};
    return HasArea(Overlap({bounds.min - margin, bounds.max + margin}, clip));
}

bool PassesFilter(const Widget& widget, Vec2 screenPoint) {
    const HitFilter* filter = widget.Self().Get<HitFilter>();
    return !filter || !filter->IsLive() || filter->Hits(screenPoint);
}

}  // namespace

// Defined here, where GlyphAtlas is complete, as its unique_ptr needs.
UiSystem::UiSystem() = default;
UiSystem::~UiSystem() = default;

const std::vector<Canvas*>& UiSystem::CanvasesBackToFront() {
    sorted_ = canvases.Items();
    // The id settles equal orders, so drawing and touch agree on which canvas is in front.
    std::ranges::sort(sorted_, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->Id()); });
    return sorted_;
}

void UiSystem::Draw(ScreenList& list) {
    if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>();
    // Letters that do not fit are left out of an attempt, and MakeRoom moves all the others, so
    // everything is drawn again. Three attempts reach each size of the atlas: 512, 1024 and 2048.
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        if (atlas_->IsFull()) atlas_->MakeRoom();
        Sketch sketch(list, *atlas_);
        for (const Canvas* canvas : CanvasesBackToFront()) {
            sketch.ink = {.clip = {{}, Application::ScreenSize()}, .alpha = canvas->Presence()};
            if (sketch.ink.alpha > 0.0f) DrawBranch(sketch, *canvas, canvas->Frame());
        }
        if (!atlas_->IsFull()) return;
    }
}

void UiSystem::DrawBranch(Sketch& sketch, const Widget& widget, WidgetFrame frame) {
    Sketch::Ink ink = sketch.ink;
    ink.alpha *= widget.emphasis.alpha * (widget.group_ ? Clamp01(widget.group_->alpha) : 1.0f);
    ink.light += widget.emphasis.light;
    // Drops the children as well, since they would start from this alpha.
    if (ink.alpha < kInvisible) return;
    Emphasise(frame, widget.emphasis);

    sketch.ink = ink;
    // Culls only the widget's own graphics; its children may lie outside its rectangle and are
    // still visited.
    if (!widget.graphics_.empty() && MayShow(frame.ScreenBounds(), ink.clip)) {
        for (const Graphic* graphic : widget.graphics_) graphic->Draw(sketch, frame);
    }
    if (widget.clips) ink.clip = Overlap(ink.clip, frame.ScreenBounds());
    ForEachChild(widget.Self(), [&](const Widget& child) {
        // Set again for each child, because the branch before it left its own ink there.
        sketch.ink = ink;
        DrawBranch(sketch, child, child.FrameWithin(frame));
    });
}

void UiSystem::FindTargets() {
    targets_.clear();
    for (Canvas* canvas : CanvasesBackToFront()) {
        if (canvas->Presence() > 0.0f) FindTargetsIn(*canvas, canvas->Frame(), {{}, Application::ScreenSize()});
    }
}

void UiSystem::FindTargetsIn(Widget& widget, const WidgetFrame& frame, Rect clip) {
    if (widget.group_ && !widget.group_->blocksPointer) return;
    // At zero scale ToLocal maps every point to the pivot, which could then count as a hit
    // anywhere. The clip is stored before the widget's own is added, as that binds only what is
    // below it. Emphasis is left out of these frames, so a control that shrinks when pressed keeps
    // its touch area.
    if (widget.touchable && frame.PixelsPerUnit() > 0.0f) targets_.push_back({&widget, frame, clip});
    if (widget.clips) clip = Overlap(clip, frame.ScreenBounds());
    ForEachChild(widget.Self(), [&](Widget& child) { FindTargetsIn(child, child.FrameWithin(frame), clip); });
}

Widget* UiSystem::WidgetAt(Vec2 screenPoint) {
    FindTargets();
    const auto front = std::find_if(targets_.rbegin(), targets_.rend(), [&](const Target& target) {
        return target.clip.Contains(screenPoint) && target.frame.rect.Contains(target.frame.ToLocal(screenPoint)) &&
               PassesFilter(*target.widget, screenPoint);
    });
    return front == targets_.rend() ? nullptr : front->widget;
}

// Rebuilds targets_ through WidgetAt, so a caller must not be iterating over it.
bool UiSystem::IsReachable(const Widget& widget) {
    const Widget* front = WidgetAt(widget.ScreenCentre());
    return front && front->Self().IsWithin(widget.Self());
}

}  // namespace Platform
