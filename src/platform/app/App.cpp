/*
 * Runs the program from command line to exit code. RunApp returns at once if the options already
 * settle the code; otherwise Play builds the window, painter and engine, calls `start` and loops
 * until a quit is requested. Each round waits for the pacer, pumps events, passes on the drawable
 * size and runs an engine frame, which calls back for sound and drawing.
 */
#include "platform/app/App.h"

#include <SDL.h>
#include <fmt/core.h>

#include <random>

#include "platform/app/Engine.h"
#include "platform/app/EventPump.h"
#include "platform/app/FramePacer.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Painter.h"
#include "platform/time/Calendar.h"

namespace Platform {
namespace {

std::uint64_t FreshSeed() {
    std::random_device device;
    const std::uint64_t high = device();
    // `high` is already 64 bits wide, so the shift keeps its bits and leaves room for the second
    // draw.
    return high << 32 | device();
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

void Play(const Identity& identity, const Options& options, const std::function<void()>& start) {
    // Locals are destroyed in reverse order, so the engine goes while the painter and window still
    // exist.
    Window window(identity.title, options.size, options.fullScreen ? Window::Mode::FullScreen : Window::Mode::Windowed);
    Painter painter(Painter::Shaders::Ahead);
    Engine engine({.seed = FreshSeed(),
                   .dataDir = options.dataDir,
                   .screenSize = window.DrawableSize(),
                   .calendar = Calendar::SystemTicks,
                   .openUrl = OpenInBrowser,
                   .probe = WebNetwork(ProbeAddress())});
    // The input system is part of the engine, so this comes after it, yet before the first scene
    // loads.
    if (options.touch) InputSystem::Get().ForceTouchMode();
    start();

    AudioOutput audio;
    EventPump events(window);
    FramePacer pacer;
    while (!engine.quitRequested) {
        const float seconds = pacer.WaitForNextFrame();
        events.Pump();
        engine.SetScreenSize(window.DrawableSize());
        engine.Frame(seconds, [&] {
            audio.Update();
            // Sound is updated even while the window is minimised.
            if (window.IsMinimised()) return;
            painter.DrawFrame();
            window.Present();
        });
    }
}

}  // namespace

int RunApp(const Identity& identity, int argc, const char* const* argv, const std::function<void()>& start) {
    const Options options = Options::Parse(identity, argc, argv);
    if (options.exitCode) {
        fmt::print(*options.exitCode == EXIT_SUCCESS ? stdout : stderr, "{}", options.message);
        return *options.exitCode;
    }
    try {
        Play(identity, options, start);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Platform
