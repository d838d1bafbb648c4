#include "platform/app/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include "platform/base/Fatal.h"

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace Platform {
namespace {

constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 240;

[[noreturn]] void ThrowNoGl() {
    throw Fatal(fmt::format("OpenGL ES 3.0 is missing: install a graphics driver that has it ({}).", SDL_GetError()));
}

/// With no display, SDL falls back on drivers that show nothing, unless the user has named one.
bool FellBackToNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

SDL_Window* Open(const std::string& title, Vec2 size, Window::Mode mode) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Window::Mode::FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          RoundToInt(size.x), RoundToInt(size.y), flags);
    if (!window) ThrowNoGl();
    return window;
}

#ifdef __SANITIZE_ADDRESS__
/// Keeps every library loaded so far until the end. The graphics driver is unloaded with its window, and what its
/// globals still pointed at would then read as leaked.
void KeepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name[0] == '\0') return 0;  // The program itself.
            if (void* handle = dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
            return 0;
        },
        nullptr);
}
#endif

SDL_GLContext CreateContext(SDL_Window* window) {
#ifdef __SANITIZE_ADDRESS__
    // The graphics driver never frees some of what it sets up here.
    const __lsan::ScopedDisabler driversOwnLeaks;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    KeepLibrariesLoaded();
    return context;
#else
    return SDL_GL_CreateContext(window);
#endif
}

}  // namespace

Window::Video::Video(bool offscreen) {
    // Fingers and the mouse are told apart, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot be there without it, and trying would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!offscreen && FellBackToNothing())) {
        SDL_Quit();
        throw Fatal("There is no display to open a window on: start the game from a graphical desktop.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vec2 size, Mode mode)
    : video_(mode == Mode::Offscreen),
      window_(Open(title, size, mode), SDL_DestroyWindow),
      context_(CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) ThrowNoGl();
    if (mode == Mode::Offscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
    SDL_StopTextInput();

    // A late frame is shown at once where the driver can do that; otherwise it waits for the display.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Vec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Window::PixelsPerUnit() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return DrawableSize().x / static_cast<float>(std::max(width, 1));
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace Platform
