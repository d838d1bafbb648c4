#pragma once

#include <memory>
#include <string>

#include "platform/math/Vec2.h"

struct SDL_Window;

namespace Platform {

/// A window with a current OpenGL ES 3.0 context. Throws Fatal, saying what is missing, when there can be none.
class Window {
public:
    enum class Mode {
        Windowed,
        FullScreen,
        Offscreen,  ///< Never shown, and needs no display.
    };

    Window(const std::string& title, Vec2 size, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, of which a high-density display has several to each of the mouse's units.
    Vec2 DrawableSize() const;
    float PixelsPerUnit() const;

    bool IsMinimised() const;
    void ToggleFullScreen();

    /// Shows what has been drawn.
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace Platform
