#pragma once

#include <functional>

#include "platform/app/Options.h"

namespace Platform {

/// The whole program: reads the command line, opens a window and an engine, calls `start` to load the first scene, and
/// runs frames until the player quits. Gives the exit code, after one line of complaint if something was missing.
int RunApp(const Identity& identity, int argc, const char* const* argv, const std::function<void()>& start);

}  // namespace Platform
