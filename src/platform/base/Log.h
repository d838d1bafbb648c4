#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

/// The development log. An error means a fault in the program or its content: it fails any test or soak.
namespace Platform::Log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Lines below `level` are dropped. The default is Warning, or Debug when CORVID_VERBOSE is set.
void SetLevel(Level level);

/// The errors logged since the last call, up to a bound.
std::vector<std::string> TakeErrors();

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Platform::Log
