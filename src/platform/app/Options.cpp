/*
 * Turns the command line into an Options value that says either how to run or what to print before
 * ending. The defaults go in first, the parser overwrites the fields whose options were given, and
 * whatever cuts the parse short is caught and becomes an exit code with its message. Printing and
 * exiting are left to the caller.
 */
#include "platform/app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

namespace Platform {
namespace {

constexpr int kLeastSide = 64;
constexpr int kLargestSide = 8192;
constexpr int kUsageExitCode = 2;

std::optional<float> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars stops without an error at the first character that is no digit, so the check on
    // `end` is what refuses "720p", and also "1280x720x2", whose height part is "720x2".
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || side < kLeastSide || side > kLargestSide) return std::nullopt;
    return static_cast<float>(side);
}

/// Empty, so that nothing is saved, for a user without a home.
std::string UserDataFolder(const std::string& name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fmt::format("{}/{}", data, name);
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? fmt::format("{}/.local/share/{}", home, name) : "";
}

}  // namespace

std::optional<Vec2> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Vec2{*width, *height}) : std::nullopt;
}

Options Options::Parse(const Identity& identity, int argc, const char* const* argv) {
    Options options{.dataDir = UserDataFolder(identity.folder)};
    // Runs inside parse(). Its exception is a ParseError too, so a bad size ends in the last
    // handler below.
    const auto setSize = [&](const std::string& text) {
        const auto size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 1280x720");
        options.size = *size;
    };

    CLI::App parser(identity.title);
    parser.set_version_flag("--version", fmt::format("{} {}", identity.title, identity.version));
    // The default is already in `dataDir`, so the help can show the user's real folder.
    parser.add_option("--data-dir", options.dataDir, "Where progress is saved")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    parser.add_flag("--fullscreen", options.fullScreen, "Fill the screen; F11 switches while playing");
    parser.add_flag("--touch", options.touch, "Show the touch controls; the mouse stands for a finger");
    // CLI11 reports help and version by exceptions that also derive from ParseError. The general
    // handler must therefore stay last, or --help would end with the usage code.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForVersion& version) {
        options.exitCode = EXIT_SUCCESS;
        options.message = fmt::format("{}\n", version.what());
    } catch (const CLI::CallForHelp&) {
        options.exitCode = EXIT_SUCCESS;
        options.message = parser.help();
    } catch (const CLI::ParseError& error) {
        options.exitCode = kUsageExitCode;
        options.message = fmt::format("{}\n\n{}", error.what(), parser.help());
    }
    return options;
}

}  // namespace Platform
