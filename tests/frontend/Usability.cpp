/*
 * Holds a shown panel to layout rules at three screen widths. For each width the screen is resized
 * and one frame is run, so that the layout catches up before anything is measured. The panel then
 * goes through two checks, one over its texts and one over its buttons, against a screen rectangle
 * that starts at the origin. What sits in a scroll view is excused from the rules on screen edges,
 * overlap and reachability.
 */
#include "frontend/Usability.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/Fingers.h"

namespace Corvid {
namespace {

using namespace Platform;

// Least length of a button's shorter side, as a share of the screen's height: at a height of 720
// that is 64.8.
constexpr float kLeastTouchShare = 0.09f;

/// Kept for the other way of playing: the words for keys on a touch screen, or the other way round.
bool IsFadedOut(const Object& object) {
    // Starts at the object itself and climbs, since a group's alpha hides what lies below it. Only
    // exactly zero counts, so a half-faded panel is still checked.
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const CanvasGroup* group = at->Get<CanvasGroup>(); group && group->alpha == 0.0f) return true;
    }
    return false;
}

void ExpectLegible(const Object& panel, const Rect& screen) {
    std::vector<Text*> texts = panel.GetAllInChildren<Text>();
    // A text under a button is meant to be hidden by it.
    std::erase_if(texts, [](const Text* text) {
        // One sample at the text's centre decides. A button's own label is kept, because the label
        // is within the button found in front of it.
        const Widget* front = UiSystem::Get().WidgetAt(text->ScreenBounds().Centre());
        return text->text.empty() || IsFadedOut(text->Self()) ||
               (front && front->Self().Get<Button>() && !text->Self().IsWithin(front->Self()));
    });
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Rect bounds = (*text)->ScreenBounds();
        EXPECT_FALSE((*text)->IsClipped()) << (*text)->text;
        if ((*text)->Self().GetInParents<ScrollView>()) continue;
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max)) << (*text)->text;
        // Stops at the current text, so each pair is compared once and no text is compared with
        // itself.
        for (auto other = texts.begin(); other != text; ++other) {
            if ((*other)->Self().GetInParents<ScrollView>()) continue;
            EXPECT_FALSE(HasArea(Overlap(bounds, (*other)->ScreenBounds())))
                << (*text)->text << " / " << (*other)->text;
        }
    }
}

void ExpectButtonsWork(const Object& panel, const Rect& screen) {
    for (const Button* button : panel.GetAllInChildren<Button>()) {
        SCOPED_TRACE(button->Self().name);
        const Widget& widget = button->Self().Need<Widget>();
        EXPECT_TRUE(button->onClick.HasSubscribers());
        EXPECT_GE(std::min(widget.Size().x, widget.Size().y), kLeastTouchShare * screen.max.y);
        EXPECT_TRUE(button->Self().GetInParents<ScrollView>() || UiSystem::Get().IsReachable(widget));
    }
}

}  // namespace

void ExpectUsable(std::string_view panelName) {
    const Object* panel = FindByName(panelName);
    ASSERT_TRUE(panel) << panelName << " is not shown";
    for (const float width : {960.0f, 1680.0f, 1280.0f}) {
        SCOPED_TRACE(testing::Message() << panelName << " at " << width);
        const Rect screen{{}, {width, Canvas::kHeight}};
        Engine::Get().SetScreenSize(screen.max);
        Engine::Get().Frame();
        ExpectLegible(*panel, screen);
        ExpectButtonsWork(*panel, screen);
    }
}

}  // namespace Corvid
