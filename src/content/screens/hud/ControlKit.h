#pragma once

#include <initializer_list>

#include "content/screens/theme/Theme.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/touch/HoldButton.h"
#include "platform/ui/touch/LookPad.h"
#include "platform/ui/touch/Stick.h"

namespace Corvid::Content {

/// As Theme::Icon, but `symbol` may also be the name of one of Theme::Art.
void Emblem(Platform::Object& parent, const Theme::Place& place, const char* symbol, float size,
            Platform::Color color = Theme::kText);

/// The controls of one way of getting about. Each is added once, for fingers and for keys.
class ControlKit {
public:
    struct Axes {
        const char* x;
        const char* y;
    };

    /// A round button. Its widget has the name of the control that it holds.
    struct Pad {
        const char* control;
        const char* symbol;  ///< One of Symbol, or the name of a drawing.
        const char* key;
        Theme::Place place;
    };

    /// A line of the reminder that shows with keyboard and mouse.
    struct Hint {
        const char* keys;
        const char* action;
    };

    ControlKit(Platform::Object& hud, std::string name);

    Platform::Object& Root() const { return root_; }

    /// "Look", over the whole screen, and the mouse. `gain` is what a pixel of the mouse adds to the axes. Add it
    /// first.
    void Look(Axes axes, float gain);
    /// "Stick" under the left thumb, and W, A, S and D.
    Platform::Stick& MoveStick(Axes axes);
    /// A stick that goes sideways only; W and S feed `axes.y` all the same.
    Platform::Stick& SteeringStick(Axes axes);
    Platform::HoldButton& Hold(const Pad& pad);
    /// A button that also looks about while the finger slides on it.
    Platform::HoldButton& Trigger(const Pad& pad);
    void Remind(std::initializer_list<Hint> hints);

    /// By its middle, from the bottom right or bottom left corner.
    static constexpr Theme::Place RightThumb(float x, float y, float size) {
        return Theme::Pivoted(Theme::BottomRight({x - size / 2.0f, y - size / 2.0f}, {size, size}));
    }
    static constexpr Theme::Place LeftThumb(float x, float y, float size) {
        return Theme::Pivoted(Theme::BottomLeft({x - size / 2.0f, y - size / 2.0f}, {size, size}));
    }

private:
    Platform::Stick& AddStick(Axes axes, Platform::Vec2 baseSize);
    void AddLookPad(Platform::Object& object) const;

    Platform::Object& root_;
    Platform::Object& touch_;
    Platform::KeyBindings& keys_;
    Platform::KeyBindings::MouseMotion look_;
};

}  // namespace Corvid::Content
