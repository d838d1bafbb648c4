/*
 * Reads the command line, then either prints the names of the registered views or renders the
 * chosen ones to files. Views register themselves in View::All() before main runs, so nothing here
 * names them. Each chosen script gets a Stage of its own, while one window and one painter serve
 * them all. A view that logs an error lets the rest go on and makes the exit code a failure; an
 * exception ends the run at once.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "platform/app/Options.h"
#include "platform/app/Window.h"
#include "platform/base/Log.h"
#include "platform/render/Graphics.h"
#include "shots/View.h"

namespace Shots {
namespace {

struct Request {
    std::string folder = "shots";
    std::vector<std::string> names;
    std::string size = "1280x720";
    int quality = 0;
    bool list = false;
};

/// A name that ends in * stands for all that begin like it.
bool Matches(std::string_view wanted, std::string_view name) {
    // "city-*" is cut to "city-" and fits "city-map"; a lone "*" is cut to nothing and fits every
    // name.
    return wanted.ends_with('*') ? name.starts_with(wanted.substr(0, wanted.size() - 1)) : name == wanted;
}

bool IsWanted(const Request& request, std::string_view name) {
    return request.names.empty() ||
           std::ranges::any_of(request.names, [&](const std::string& wanted) { return Matches(wanted, name); });
}

void CheckNames(const Request& request) {
    for (const std::string& wanted : request.names) {
        if (std::ranges::none_of(View::All(), [&](const auto& view) { return Matches(wanted, view.first); })) {
            throw std::invalid_argument(fmt::format("There is no view \"{}\"; --list names them all.", wanted));
        }
    }
}

/// Whether no view logged an error.
bool Render(const Request& request) {
    // Names and size are checked before the folder and window are made, so a mistyped request
    // leaves nothing behind.
    CheckNames(request);
    const auto size = ParseSize(request.size);
    if (!size) throw std::invalid_argument("--size takes a size such as 1280x720.");
    std::filesystem::create_directories(request.folder);

    const Window window("corvid-shots", *size, Window::Mode::Offscreen);
    Painter painter;
    for (const auto& [name, script] : View::All()) {
        if (!IsWanted(request, name)) continue;
        // Built inside the loop, so one view's engine is gone before the next begins.
        Stage stage(fmt::format("{}/{}", request.folder, name), *size, request.quality);
        script(stage);
    }
    return Log::TakeErrors().empty();
}

}  // namespace
}  // namespace Shots

int main(int argc, char** argv) try {
    Shots::Request request;
    CLI::App parser("Renders named views of the game to PNG files, without a display.");
    parser.add_option("names", request.names, "The views; NAME* for all that begin so, and none for all");
    parser.add_option("--out", request.folder, "The folder for the pictures")->type_name("DIR")->capture_default_str();
    parser.add_option("--size", request.size, "The screen's size")->type_name("WxH")->capture_default_str();
    parser.add_option("--quality", request.quality, "The quality level that views begin with")
        ->check(CLI::Range(0, Platform::Graphics::kQualityLevels - 1));
    parser.add_flag("--list", request.list, "Print the names of the views");
    CLI11_PARSE(parser, argc, argv);

    // Listing returns without opening a window or creating the folder.
    if (!request.list) return Shots::Render(request) ? EXIT_SUCCESS : EXIT_FAILURE;
    for (const auto& view : Shots::View::All()) fmt::print("{}\n", view.first);
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
