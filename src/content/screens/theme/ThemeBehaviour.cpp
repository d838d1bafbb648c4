/*
 * Makes widgets respond to the input mode, to keys and to being shown, by adding small components
 * to the objects that the plain builders return. The functions stack: a modal is a cover with a
 * sliding card, a close button is an icon button with a bound key, and a bound key brings a cap
 * that hides itself in touch mode. Each component changes only the object it sits on.
 */
#include <cctype>

#include "content/screens/theme/Theme.h"
#include "platform/input/Input.h"
#include "platform/input/KeyBindings.h"
#include "platform/time/Time.h"
#include "platform/ui/Shortcut.h"

namespace Corvid::Content::Theme {
namespace {

constexpr float kEntranceTime = 0.2f;  ///< Seconds.
constexpr float kCapHeight = 24.0f;
constexpr float kCapLetter = 9.0f;  ///< What each letter adds to a key cap's width.

/// Shows its group in one input mode only.
class ModeSwitch : public Component {
public:
    ModeSwitch(CanvasGroup& group, bool touch) : group_(group), touch_(touch) {}

private:
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        // Doubles as the shown flag: in touch mode a KeysOnly group compares true with false, so
        // it turns invisible and lets touches through.
        group_->blocksPointer = Input::IsTouchMode() == touch_;
        group_->alpha = group_->blocksPointer ? 1.0f : 0.0f;
    }

    Ref<CanvasGroup> group_;
    bool touch_;
};

/// Moves only the picture, so that a quick finger finds everything in its place from the first frame.
class Entrance : public Component {
public:
    explicit Entrance(Vec2 from) : from_(from) {}

private:
    void OnEnable() override { Start(EnterIE()); }

    Routine EnterIE() {
        for (float time = 0.0f; time < kEntranceTime; time += Time::RealDelta()) {
            // Squared, so the motion slows towards its end: halfway, at 0.1 seconds, only 0.25 of
            // the shift and of the transparency is left.
            const float left = Square(1.0f - time / kEntranceTime);
            Self().Need<Widget>().emphasis = {.alpha = 1.0f - left, .shift = from_ * left};
            co_await NextFrame();
        }
        // The loop ends before `left` reaches zero, so the last trace of fade and shift is cleared
        // here.
        Self().Need<Widget>().emphasis = {};
    }

    Vec2 from_;
};

// `key` needs at least one letter, as the fallback capitalises the first: "f" gives "F".
std::string CaptionOf(std::string key) {
    if (key == "escape") return "Esc";
    if (key == "return") return "Enter";
    key.front() = static_cast<char>(std::toupper(key.front()));
    return key;
}

}  // namespace

Object& KeyHint(Object& parent, const std::string& caption, Vec2 anchor, Vec2 offset) {
    const Vec2 size{15.0f + kCapLetter * static_cast<float>(caption.size()), kCapHeight};
    Object& cap = Plate(parent, "Key", {anchor, anchor, {0.5f, 0.5f}, offset, size}, kText, 6.0f).Self();
    // Reaches 1.5 units beyond the plate, and its radius is larger by the same 1.5, so the two
    // corners stay concentric.
    Ring(cap, "Edge", Fill(-1.5f), kInk, 2.0f, 7.5f);
    Label(cap, "Caption", Fill(2.0f), caption, kStrong.Sized(14.0f).In(kInk));
    return KeysOnly(cap);
}

Object& KeyHint(Object& parent, const std::string& caption) {
    // The centre moves left by half of what the letters add to the width, so the right edge stays
    // 9.5 units outside the parent for a caption of any length.
    return KeyHint(parent, caption, {1.0f, 1.0f},
                   {2.0f - 0.5f * kCapLetter * static_cast<float>(caption.size()), -3.0f});
}

void BindKey(Object& object, const std::string& key) {
    object.Add<Shortcut>(std::vector{key});
    KeyHint(object, CaptionOf(key));
}

Button& WithKey(Button& button, const std::string& key) {
    BindKey(button.Self(), key);
    return button;
}

Object& TouchOnly(Object& object) {
    return object.Add<ModeSwitch>(object.Add<CanvasGroup>(), true).Self();
}

Object& KeysOnly(Object& object) {
    return object.Add<ModeSwitch>(object.Add<CanvasGroup>(), false).Self();
}

Object& SlideIn(Object& object, Vec2 from) {
    return object.Add<Entrance>(from).Self();
}

Object& Cover(Object& parent, std::string name, Color color) {
    Object& cover = Plate(parent, std::move(name), Fill(), color).Self();
    cover.SetActive(false);
    cover.Need<Widget>().touchable = true;
    cover.Add<PointerClaim>(PointerClaim::Kind::Free);
    return SlideIn(cover);
}

Modal AddModal(Object& parent, std::string name, Vec2 size, std::string title) {
    Object& root = Cover(parent, std::move(name));
    Object& card = SlideIn(Panel(root, "Card", Centre(size), kInk), {0.0f, -36.0f});
    const float side = kMargin + 8.0f;
    // Inset by 65 units on both sides, then moved 33 to the left: the title starts 32 units in and
    // ends 98 before the right edge, clear of the cross, which takes up 84.
    Place heading = TopBand(kMargin, 54.0f, side + 0.5f * kTouch);
    heading.position.x = -0.5f * kTouch;
    return {root, card, Label(card, "Title", heading, std::move(title), kTitle.Sized(40.0f).Left())};
}

Button& CloseButton(Object& card, std::string name) {
    return WithKey(IconButton(card, std::move(name), TopRight({18.0f, 18.0f}, {kTouch, kTouch}), Symbol::kClose),
                   "escape");
}

}  // namespace Corvid::Content::Theme
