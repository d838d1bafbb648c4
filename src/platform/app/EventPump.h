#pragma once

#include "platform/math/Vec2.h"

union SDL_Event;

namespace Platform {

class Window;

/// Passes what happens to the window on to the running engine.
class EventPump {
public:
    explicit EventPump(Window& window) : window_(window) {}

    /// Before each frame.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event) const;
    void HandleFinger(const SDL_Event& event) const;
    void HandleWindow(const SDL_Event& event);
    void UpdateCapture();
    Vec2 ToPixels(int x, int y) const;

    Window& window_;
    bool focused_ = true;
    bool captured_ = false;
};

}  // namespace Platform
