#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vec2.h"

namespace Platform {

/// What a program calls itself.
struct Identity {
    std::string title;   ///< For the window and the help.
    std::string folder;  ///< Its folder among the user's data.
    std::string version;
};

/// The game's command line.
struct Options {
    std::string dataDir;
    Vec2 size{1280.0f, 720.0f};
    bool fullScreen = false;
    bool touch = false;

    /// Set when the program is to print `message` and end: after --help, --version or a bad option.
    std::optional<int> exitCode;
    std::string message;

    static Options Parse(const Identity& identity, int argc, const char* const* argv);
};

/// Reads "1280x720". Empty for anything else, and for a size that no window could have.
std::optional<Vec2> ParseSize(std::string_view text);

}  // namespace Platform
