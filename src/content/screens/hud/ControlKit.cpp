/*
 * Builds the touch widgets and the key bindings for one way of getting about, under one root
 * object. The adders put a widget into the touch-only box and the matching keys into the shared
 * KeyBindings, under the same axis or control names, so that code reading the input need not ask
 * which device it came from. Look must come before any Trigger, because it stores the motion that
 * AddLookPad copies onto each such button.
 */
#include "content/screens/hud/ControlKit.h"

namespace Corvid::Content {
namespace {

using namespace Theme;

// Dark enough, with a light rim, to stand out over a busy street.
constexpr Color kPadFace = kInk.WithAlpha(0.62f);
constexpr Color kPadEdge = kWhite.WithAlpha(0.6f);
constexpr float kFingerGain = 2.2f;  ///< A thumb has less room to move in than a mouse.
constexpr float kStickBase = 156.0f;
constexpr float kKnob = 72.0f;
constexpr float kHintPitch = 30.0f;
constexpr float kHintColumn = 84.0f;  ///< Where the key caps end and the words begin.

Object& Disc(Object& parent, std::string name, const Place& place) {
    Object& disc = Plate(parent, std::move(name), place, kPadFace, Image::kRound).Self();
    Ring(disc, "Edge", Fill(), kPadEdge, 2.0f);
    return disc;
}

}  // namespace

// Only the first character is tested: "fire" begins with a small letter and is drawn as a picture.
// A drawing's name must therefore begin with one, and the symbol must not be null.
void Emblem(Object& parent, const Place& place, const char* symbol, float size, Color color) {
    // The icon font's symbols lie beyond the plain letters.
    if (symbol[0] >= 'a' && symbol[0] <= 'z') {
        Picture(Box(parent, "Emblem", place), "Drawing", Centre({size, size}), Art(symbol), color);
    } else {
        Icon(parent, place, symbol, size, color);
    }
}

// The members are initialised in the order of their declaration, and touch_ and keys_ are both
// made from root_, so root_ must stay declared first.
ControlKit::ControlKit(Object& hud, std::string name)
    : root_(Box(hud, std::move(name))), touch_(TouchOnly(Box(root_, "Touch"))), keys_(root_.Add<KeyBindings>()) {}

void ControlKit::Look(Axes axes, float gain) {
    look_ = keys_.motions.emplace_back(KeyBindings::MouseMotion{axes.x, axes.y, gain});
    AddLookPad(Box(touch_, "Look"));
}

// A mouse gain of 1.5 becomes 3.3 for a finger. Without an earlier Look there are no axes to copy.
void ControlKit::AddLookPad(Object& object) const {
    LookPad& pad = object.Add<LookPad>();
    pad.xAxis = look_.xAxis;
    pad.yAxis = look_.yAxis;
    pad.perUnit = look_.perPixel * kFingerGain;
}

// Centres the base on (160, 150) whatever its size: 156 by 156 starts at (82, 72), and 250 by 88
// at (35, 106). It sets only the sideways axis of the stick, though the keys feed both.
Stick& ControlKit::AddStick(Axes axes, Vec2 baseSize) {
    keys_.axes.push_back({axes.x, "a", "d"});
    keys_.axes.push_back({axes.y, "s", "w"});
    keys_.axes.push_back({axes.x, "left", "right"});
    keys_.axes.push_back({axes.y, "down", "up"});

    Stick& stick = Box(touch_, "Stick", Span({}, {0.38f, 0.55f})).Add<Stick>();
    stick.xAxis = axes.x;
    stick.base = Disc(stick.Self(), "Base", Pivoted(BottomLeft(Vec2{160.0f, 150.0f} - baseSize / 2.0f, baseSize)))
                     .Need<Widget>();
    return stick;
}

Stick& ControlKit::MoveStick(Axes axes) {
    Stick& stick = AddStick(axes, {kStickBase, kStickBase});
    stick.yAxis = axes.y;
    stick.knob = Plate(stick.base->Self(), "Knob", Centre({kKnob, kKnob}), kText.WithAlpha(0.8f), Image::kRound)
                     .Self()
                     .Need<Widget>();
    return stick;
}

Stick& ControlKit::SteeringStick(Axes axes) {
    Stick& stick = AddStick(axes, {250.0f, 88.0f});
    Object& base = stick.base->Self();
    Icon(base, LeftBand(4.0f, kTouch), Symbol::kLeft, 48.0f);
    Icon(base, RightBand(4.0f, kTouch), Symbol::kRight, 48.0f);
    // With the knob's half width of 36, a travel of 82 ends at 118, inside the base's half width
    // of 125.
    stick.radius = 82.0f;
    stick.knob =
        Plate(base, "Knob", Centre({kKnob, kKnob}), kText.WithAlpha(0.8f), Image::kRound).Self().Need<Widget>();
    return stick;
}

// A null key leaves the control to fingers alone. The emblem is half the disc's height, so the
// place needs a fixed size: 132 gives 66.
HoldButton& ControlKit::Hold(const Pad& pad) {
    if (pad.key) keys_.buttons.push_back({pad.control, pad.key});
    Object& disc = Disc(touch_, pad.control, pad.place);
    Emblem(disc, Fill(), pad.symbol, 0.5f * pad.place.sizeDelta.y);
    return disc.Add<HoldButton>(pad.control);
}

HoldButton& ControlKit::Trigger(const Pad& pad) {
    HoldButton& button = Hold(pad);
    AddLookPad(button.Self());
    return button;
}

void ControlKit::Remind(std::initializer_list<Hint> hints) {
    Object& list = KeysOnly(Box(root_, "Reminder"));
    // The first hint gets the highest row and the last one sits at the margin: three hints start
    // 60, 30 and 0 above it.
    float height = kMargin + kHintPitch * static_cast<float>(hints.size() - 1);
    for (const Hint& hint : hints) {
        Object& row = Box(list, hint.action, BottomLeft({0.0f, height}, {kHintColumn, kHintPitch - 6.0f}));
        Widget& cap = KeyHint(row, hint.keys, {1.0f, 0.5f}, {}).Need<Widget>();
        // Pivoting on the right edge makes caps of different widths all end at the same column.
        cap.pivot.x = 1.0f;
        Label(row, "Action", Left(kHintColumn + 10.0f, {160.0f, kHintPitch}), hint.action,
              kStrong.Sized(16.0f).Left().Outlined());
        height -= kHintPitch;
    }
}

}  // namespace Corvid::Content
