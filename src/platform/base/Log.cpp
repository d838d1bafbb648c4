/*
 * Passes lines to one shared spdlog logger on stderr and also keeps errors in a bounded list until
 * TakeErrors empties it.
 */
#include "platform/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <mutex>
#include <utility>

namespace Platform::Log {
namespace {

constexpr std::size_t kMostKeptErrors = 100;

std::mutex errorsMutex;
std::vector<std::string> errors;

spdlog::level::level_enum ToSpdlog(Level level) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    // The table must keep the order of Level: Warning is 2 and picks warn.
    return kLevels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
    // Built once, on first use, since spdlog throws when a name is registered twice.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("corvid");
        made->set_pattern("%^%l%$: %v");
        made->set_level(ToSpdlog(std::getenv("CORVID_VERBOSE") ? Level::Debug : Level::Warning));
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
    Logger().log(ToSpdlog(level), text);
    if (level != Level::Error) return;
    const std::scoped_lock lock(errorsMutex);
    // Past 100 kept, further errors only go to the logger.
    if (errors.size() < kMostKeptErrors) errors.emplace_back(text);
}

void SetLevel(Level level) {
    Logger().set_level(ToSpdlog(level));
}

std::vector<std::string> TakeErrors() {
    const std::scoped_lock lock(errorsMutex);
    return std::exchange(errors, {});
}

}  // namespace Platform::Log
