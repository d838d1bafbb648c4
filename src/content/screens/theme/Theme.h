#pragma once

#include <string>

#include "content/kit/Palette.h"
#include "content/screens/theme/Places.h"
#include "content/screens/theme/Symbols.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

/// The one look of every screen, as a vocabulary of builders. Each adds a last child to `parent`; call them inside a
/// scene build or a Wiring. The canvas is 720 units high and 960 to 1680 wide.
namespace Corvid::Content::Theme {

using Palette::kAccent, Palette::kArmour, Palette::kDanger, Palette::kMoney, Palette::kPanel, Palette::kText;

inline constexpr Color kInk = Color::Hex(0x141A26);     ///< Solid panels, and text on a bright ground.
inline constexpr Color kNight = Color::Hex(0x0B0F18);   ///< Behind whole screens.
inline constexpr Color kRaised = Color::Hex(0x33405B);  ///< Rows and plain buttons on a panel.
inline constexpr Color kMuted = Color::Hex(0x9CA9C0);   ///< Text of second rank.

inline constexpr float kTouch = 66.0f;   ///< The least size of anything to be touched.
inline constexpr float kMargin = 24.0f;  ///< From the screen's edge, and a panel's.
inline constexpr float kGap = 12.0f;
inline constexpr float kPanelRadius = 22.0f;
inline constexpr float kButtonRadius = 14.0f;

/// The order of the canvases.
namespace Order {
inline constexpr int kHud = 0;
inline constexpr int kHudPanels = 10;  ///< Dialogue, weapon menu, mission panels, fades.
inline constexpr int kMenu = 20;
inline constexpr int kShop = 30;
inline constexpr int kPrompt = 40;  ///< Settings, offers, confirmations.
inline constexpr int kList = 50;    ///< An unfolded dropdown.
inline constexpr int kServices = 60;
inline constexpr int kToast = 70;
}  // namespace Order

struct Style {
    Font font = Font::Body;
    float size = 22.0f;
    Color color = kText;
    Align align = Align::Centre;
    bool wrap = false;
    float outline = 0.0f;
    float tracking = 0.0f;

    constexpr Style Sized(float units) const { return With(&Style::size, units); }
    constexpr Style In(Color ink) const { return With(&Style::color, ink); }
    constexpr Style Left() const { return With(&Style::align, Align::Start); }
    constexpr Style Right() const { return With(&Style::align, Align::End); }
    constexpr Style Wrapped() const { return With(&Style::wrap, true); }

    /// For text that stands over the city without a panel.
    constexpr Style Outlined(float units = 2.0f) const { return With(&Style::outline, units); }

private:
    template <class T>
    constexpr Style With(T Style::*field, T value) const {
        Style changed = *this;
        changed.*field = value;
        return changed;
    }
};

inline constexpr Style kTitle{Font::Heading, 44.0f};
inline constexpr Style kHeading{Font::Heading, 30.0f};
inline constexpr Style kBody{Font::Body, 22.0f};
inline constexpr Style kStrong{Font::Bold, 22.0f};
inline constexpr Style kCaption{.font = Font::Bold, .size = 15.0f, .color = kMuted, .tracking = 0.08f};

// Surfaces.

/// A canvas of its own at the scene's root.
Object& Screen(std::string name, int order);

/// Only a rectangle, to hold others.
Object& Box(Object& parent, std::string name, const Place& place = Fill());

/// A patch of colour; Image::kRound makes it a disc or a pill.
Image& Plate(Object& parent, std::string name, const Place& place, Color color, float radius = 0.0f);

/// A line along the inside of a rounded rectangle.
Image& Ring(Object& parent, std::string name, const Place& place, Color color, float width,
            float radius = Image::kRound);

/// A soft patch of light or shade.
Image& Glow(Object& parent, const Place& place, Color color, float softness);

/// A rounded dark panel that fingers do not pass through.
Object& Panel(Object& parent, std::string name, const Place& place, Color color = kPanel);

// Text and pictures.

Text& Label(Object& parent, std::string name, const Place& place, std::string text, const Style& style = kBody);

/// One of Symbol, `size` units high, in the middle of its place.
Text& Icon(Object& parent, const Place& place, const char* symbol, float size, Color color = kText);

/// assets/icons/NAME.svg, `pixels` wide. It is drawn once, and shared.
Sprite Art(const std::string& name, int pixels = 192);

/// Keeps the sprite's proportions.
Image& Picture(Object& parent, std::string name, const Place& place, Sprite sprite, Color color = kWhite);

// Buttons.

struct Tone {
    Color face;
    Color ink;
};

inline constexpr Tone kPrimary{kAccent, kInk};
inline constexpr Tone kPlain{kRaised, kText};
inline constexpr Tone kPaying{kMoney, kInk};
inline constexpr Tone kRisky{kDanger, kText};
inline constexpr Tone kGlass{kPanel, kText};  ///< Over the city.

/// A face without anything on it.
Button& BlankButton(Object& parent, std::string name, const Place& place, Color face, float radius = kButtonRadius);

/// The text is its first child, "Label"; a symbol stands at its left end.
Button& TextButton(Object& parent, std::string name, const Place& place, std::string label, Tone tone = kPlain,
                   const char* symbol = nullptr);

/// Round.
Button& IconButton(Object& parent, std::string name, const Place& place, const char* symbol, Tone tone = kPlain);

/// Calls a method of `owner` on every click: `OnClick(button, shop, &GunShop::OnOffGunShop, true)`.
template <class Owner, class Method, class... Args>
Button& OnClick(Button& button, Owner& owner, Method method, Args... args) {
    button.onClick.Bind(owner, [&owner, method, args...] { (owner.*method)(args...); });
    return button;
}

// Keys and touch.

/// A key cap that shows only with keyboard and mouse; by default it sits on the top right corner of `parent`.
Object& KeyHint(Object& parent, const std::string& caption);
Object& KeyHint(Object& parent, const std::string& caption, Vec2 anchor, Vec2 offset);

/// Lets a key, as Input names it ("escape", "return", "f"), click the widget on `object`, and shows its cap there.
void BindKey(Object& object, const std::string& key);
Button& WithKey(Button& button, const std::string& key);

/// Whatever is on and below `object` shows, and can be touched, only in that mode. Its components go on running.
Object& TouchOnly(Object& object);
Object& KeysOnly(Object& object);

// Motion and modal panels.

/// Fades in whenever it is shown, in real time, and slides in from `from` units away. Not for a button's own object.
Object& SlideIn(Object& object, Vec2 from = {});

/// Covers its parent, keeps fingers and keys from what is behind, and frees the mouse pointer. It starts hidden.
Object& Cover(Object& parent, std::string name, Color color = kNight.WithAlpha(0.66f));

struct Modal {
    Object& root;  ///< The Cover: show and hide this.
    Object& card;
    Text& title;
};

inline constexpr float kModalHeader = 96.0f;  ///< What the title takes of a card's height.

Modal AddModal(Object& parent, std::string name, Vec2 size, std::string title);

/// The cross in a card's corner, which Esc presses too.
Button& CloseButton(Object& card, std::string name);

}  // namespace Corvid::Content::Theme
