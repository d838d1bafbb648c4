/*
 * Builds what the HUD uses to report events: the message plate, the two banners, the retry panel
 * and the full-screen fades. AddNotices stores each in a field of PlayerManager or DriveVehicle,
 * and the message, banners and fades are left inactive until something switches them on. The
 * message lays itself out anew in each late frame: ClearOfThumbs sets the width and place of its
 * box, and FitToText wraps the plate round the text inside. It needs the HUD's root and its panels
 * to exist already.
 */
#include "content/screens/hud/HudParts.h"
#include "content/screens/theme/Theme.h"
#include "core/character/StatesManager.h"
#include "core/progress/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/input/Input.h"
#include "platform/ui/touch/HoldButton.h"
#include "platform/ui/touch/Stick.h"
#include "vehicles/entry/DriveVehicle.h"

namespace Corvid::Content::HudParts {
namespace {

using namespace Theme;

/// Over the pause menu, from which a mission can be given up.
constexpr int kFadeOrder = Order::kMenu + 1;
constexpr float kMessageWidth = 560.0f;  ///< At most.
constexpr Vec2 kMessagePadding{26.0f, 19.0f};
constexpr Vec2 kMessagePlace{0.0f, 64.0f};

// Has the shape that AnimClip's Drive takes, so the clips below can fade a widget by its path.
void SetAlpha(Object& object, float alpha) {
    object.Need<Widget>().emphasis.alpha = alpha;
}

/// Sizes the plate on its object to a text that is centred on it.
class FitToText : public Component {
public:
    explicit FitToText(Text& text) : text_(text) {}

private:
    void OnLateFrame() override {
        Widget& plate = Self().Need<Widget>();
        // The bounds are in pixels and sizeDelta is in units, hence the division before the
        // padding is added. A text of 400 by 48 pixels at 2 pixels per unit gives a plate of 200 +
        // 52 by 24 + 38 units.
        plate.sizeDelta = text_->ScreenBounds().Size() / plate.Frame().PixelsPerUnit() + kMessagePadding * 2.0f;
    }

    Ref<Text> text_;
};

/// On a touch screen, narrows the message and moves it aside, so that it covers none of the controls beside it. The
/// screens of a tablet leave little room between the thumbs.
class ClearOfThumbs : public Component {
public:
    explicit ClearOfThumbs(Object& controls) : controls_(controls) {}

private:
    void OnLateFrame() override {
        Widget& box = Self().Need<Widget>();
        // Starts again from the full width and the usual place in each frame. The measuring below
        // counts on that width, and without the reset an earlier narrowing would outlast the touch
        // mode or the controls that caused it.
        box.sizeDelta.x = kMessageWidth;
        box.SetPosition(kMessagePlace);
        if (!Input::IsTouchMode()) return;

        const Rect screen = box.ParentWidget()->ScreenBounds();
        const Rect band = box.ScreenBounds();
        const float middle = screen.Centre().x;
        float left = screen.min.x, right = screen.max.x;
        for (const Rect& control : Controls()) {
            // Controls wholly above or below the message can't be covered by it, so they don't
            // narrow it.
            if (control.max.y < band.min.y || control.min.y > band.max.y) continue;
            // The side of the screen's middle on which a control's centre lies decides which edge
            // it pushes in. The innermost control on each side wins.
            if (control.Centre().x < middle) {
                left = std::max(left, control.max.x);
            } else {
                right = std::min(right, control.min.x);
            }
        }
        // Pixels per unit, which holds only because the box has just been set to kMessageWidth.
        const float perUnit = band.Size().x / kMessageWidth;
        left += kGap * perUnit;
        right -= kGap * perUnit;
        // The message takes the free space but never grows past its full width, and then stays as
        // near the middle as that space lets it. With 2 pixels per unit, a middle of 1000 and free
        // space from 600 to 1800, the width is 1120 pixels, the centre moves to 1160 and the box
        // shifts by 80 units.
        const float width = std::clamp(right - left, 0.0f, band.Size().x);
        const float centre = std::clamp(middle, left + width / 2.0f, right - width / 2.0f);
        box.sizeDelta.x = width / perUnit;
        box.SetPosition(kMessagePlace + Vec2{(centre - middle) / perUnit, 0.0f});
    }

    /// Where the buttons and the sticks that show lie, in pixels.
    std::vector<Rect> Controls() const {
        std::vector<Rect> places;
        for (const HoldButton* button : controls_->GetAllInChildren<HoldButton>()) {
            places.push_back(button->Self().Need<Widget>().ScreenBounds());
        }
        for (const Stick* stick : controls_->GetAllInChildren<Stick>()) {
            // The base is measured and not the stick's own object; a stick without one is left
            // out.
            if (stick->base) places.push_back(stick->base->ScreenBounds());
        }
        return places;
    }

    Ref<Object> controls_;
};

Object& AddMessage(Object& panels, Object& controls) {
    constexpr Vec3 kLowered{0.0f, -30.0f, 0.0f};
    // Box and popup are separate because ClearOfThumbs sets the position of the box in every late
    // frame, while the clips move the popup inside it. On a single object the two would overwrite
    // each other.
    Object& message = Box(panels, "Message", Bottom(kMessagePlace.y, {kMessageWidth, 96.0f}, kMessagePlace.x));
    message.Add<ClearOfThumbs>(controls);
    Object& popup = Box(message, "Popup");
    Object& plate = Plate(popup, "Plate", Centre({}), kPanel, kButtonRadius).Self();
    Plate(plate, "Stripe", LeftBand(9.0f, 4.0f, 14.0f), kAccent, Image::kRound);
    plate.Add<FitToText>(
        Label(popup, "Text", Inset(kMessagePadding.x, 0.0f, kMessagePadding.x, 0.0f), "", kStrong.Wrapped()));

    // Rises by 30 units while it fades in. It is fully opaque after 0.2 seconds, before the
    // movement ends at 0.3.
    const AnimClip up = AnimClip()
                            .Move("Popup", {{0.0f, kLowered}, {0.3f, kZero, Ease::Back}})
                            .Drive("Popup", SetAlpha, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    // The end values match the start of the other clip, so the message can come up again without a
    // jump.
    const AnimClip down = AnimClip()
                              .Move("Popup", {{0.0f, kZero}, {0.3f, kLowered, Ease::In}})
                              .Drive("Popup", SetAlpha, {{0.0f, 1.0f}, {0.3f, 0.0f}});
    // The clips find the popup by its name, so the name has to match the box above. Hidden keeps
    // the popup at alpha 0 while the message object itself is active.
    message.Add<Animator>(MakeController(
        {{.states = {{"Hidden", AnimClip().Drive("Popup", SetAlpha, {{0.0f, 0.0f}})}, {"Up", up}, {"Down", down}}}}));
    message.SetActive(false);
    return message;
}

Object& AddBanner(Object& panels, std::string name, const Place& place, const Style& style) {
    Object& banner = Box(panels, std::move(name), place);
    Label(banner, "Text", Fill(), "", style).format.lineHeight = 1.0f;
    // Only the text grows and fades in. Whatever else hangs on the banner, such as the glow that
    // AddNotices adds, is untouched by the clip.
    const AnimClip up = AnimClip()
                            .Scale("Text", {{0.0f, 0.5f}, {0.4f, 1.0f, Ease::Back}})
                            .Drive("Text", SetAlpha, {{0.0f, 0.0f}, {0.2f, 1.0f}});
    banner.Add<Animator>(MakeController({{.states = {{"Up", up}}}})).realTime = true;
    banner.SetActive(false);
    return banner;
}

Object& AddRetryPanel(Object& panels, PlayerManager& progress) {
    constexpr Vec2 kButton{236.0f, kTouch};
    // Both buttons use this inset, each from its own corner. Together they take 472 of the card's
    // 552 units, which leaves 80 for the two insets and the space between them.
    constexpr Vec2 kCorner{kMargin + 8.0f, kMargin + 8.0f};
    // The banner above it has told what happened.
    Object& cover = Cover(panels, "Retry panel");
    Object& card = SlideIn(Panel(cover, "Card", Centre({552.0f, 196.0f}, {0.0f, -70.0f}), kInk), {0.0f, -36.0f});
    Label(card, "Title", TopBand(kMargin, 54.0f), "Have another go?", kTitle.Sized(38.0f));
    // The key and the click belong to the same button, so both ways of giving up lead to
    // StopDeath; Retry below is wired alike to RepeatMis.
    WithKey(OnClick(TextButton(card, "Give up", BottomLeft(kCorner, kButton), "Give up", kPlain, Symbol::kClose),
                    progress, &PlayerManager::StopDeath),
            "escape");
    WithKey(OnClick(TextButton(card, "Retry", BottomRight(kCorner, kButton), "Retry", kPrimary, Symbol::kRestart),
                    progress, &PlayerManager::RepeatMis),
            "return");
    return cover;
}

// The plate starts both clear and inactive, so showing a fade takes activating it as well as
// giving it opacity.
Image& AddFade(Object& screen, std::string name) {
    Image& fade = Plate(screen, std::move(name), Fill(), kClear);
    fade.Self().SetActive(false);
    return fade;
}

}  // namespace

void AddNotices(const HudOwners& owners, Hud& hud) {
    PlayerManager& progress = owners.progress;
    Object& panels = *hud.panels;
    // Hands over the whole root and not a list of controls. ClearOfThumbs searches it anew in each
    // frame, so controls that are added after this call count too.
    progress.message = AddMessage(panels, *hud.root);
    progress.repeatPanel = AddRetryPanel(panels, progress);
    progress.massiveText =
        AddBanner(panels, "Banner", Centre({900.0f, 220.0f}, {0.0f, 160.0f}), kTitle.Sized(96.0f).Outlined(5.0f));
    // The glow is added after the text, so it has to be moved to the front of the children to be
    // drawn behind it.
    Glow(*progress.massiveText, Centre({600.0f, 240.0f}), kNight.WithAlpha(0.6f), 90.0f).Self().SetSiblingIndex(0);
    progress.rewardText = AddBanner(panels, "Reward", Centre({900.0f, 90.0f}, {0.0f, -10.0f}),
                                    kTitle.Sized(64.0f).In(kMoney).Outlined(4.0f));

    Object& fades = Screen("Fades", kFadeOrder);
    // Boarding and the progress of the game each get an image of their own, so that neither
    // overwrites the other's colour or switches it off.
    owners.player.Self().Need<DriveVehicle>().blackPanel = AddFade(fades, "Boarding");
    progress.blackPanel = AddFade(fades, "Black");
}

}  // namespace Corvid::Content::HudParts
