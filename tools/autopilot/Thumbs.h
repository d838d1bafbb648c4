#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"

namespace Corvid {

/// Fingers on the running engine's screen, each on a widget that is found by its name. What they do takes effect in
/// the next frame, and each call gives false when no such widget can be reached.
class Thumbs {
public:
    Thumbs();

    /// The active widget of that name that a finger would land on, or null.
    static Widget* Reachable(std::string_view name);

    /// Puts a finger down on it, unless one is there.
    bool Hold(const std::string& name);
    /// Holds or releases.
    bool Hold(const std::string& name, bool down);
    void Release(const std::string& name);
    void ReleaseAll();
    bool Tap(const std::string& name);
    /// Holds the stick that shows at `deflection`, each part from -1 to 1.
    bool Stick(Vec2 deflection);
    /// Slides over the look pad that shows, as far as adds `motion` to its axes.
    bool Swipe(Vec2 motion);
    /// Lifts the fingers whose widgets have gone. For every frame.
    void Update();

private:
    struct Finger {
        int id;
        Ref<Widget> widget;
        Vec2 landed;  ///< Pixels.
        Vec2 at;
    };

    Finger* FingerOn(const std::string& name);
    static void Slide(Finger& finger, Vec2 to);

    std::map<std::string, Finger> fingers_;
    int nextId_ = 100;  ///< Clear of the fingers that tests report themselves.
};

}  // namespace Corvid
