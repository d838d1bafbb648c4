/*
 * Reads the command line, runs one scenario and prints its figures as a table or as JSON. Measure
 * sets up what the scenario needs, hands an autopilot and a recorder to it and collects the
 * result. The physics scenario goes its own way, without a window, autopilot or recorder.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "bench/PhysicsStreet.h"
#include "bench/Scenarios.h"
#include "platform/app/Engine.h"
#include "platform/app/Window.h"
#include "platform/render/Painter.h"

namespace Bench {
namespace {

using namespace Platform;

constexpr Vec2 kScreen{1280.0f, 720.0f};

struct Request {
    std::string scenario;
    int people = 200;
    int vehicles = 40;
    int inactive = 10000;
    bool json = false;
    bool noDraw = false;
};

std::vector<Figure> Measure(const Request& request) {
    // Returns before anything is set up, since Physics makes an Engine of its own.
    if (request.scenario == "physics") return Physics(request.inactive);
    const bool draws = request.scenario != "crowd" && !request.noDraw;
    // Empty unless the run draws. Declared in this order, the painter goes before its window, and
    // the engine, pilot and recorder go before both.
    std::optional<Window> window;
    std::optional<Painter> painter;
    if (draws) {
        window.emplace("corvid-bench", kScreen, Window::Mode::Offscreen);
        painter.emplace(Painter::Shaders::Ahead);
    }
    const Engine engine({.screenSize = kScreen});
    Corvid::Autopilot pilot;
    Recorder recorder(pilot, draws);
    if (request.scenario != "crowd") {
        (request.scenario == "street" ? Street : Chase)(pilot, recorder);
    } else {
        Crowd(pilot, recorder, request.people, request.vehicles);
    }
    return recorder.Figures();
}

void Print(const std::vector<Figure>& figures, bool json) {
    std::vector<std::string> entries;
    for (const auto& [name, value] : figures)
        entries.push_back(json ? fmt::format("\"{}\": {:.3f}", name, value)
                               : fmt::format("{:<14}{:>10.2f}", name, value));
    // Doubled braces print as single ones, so the JSON entries end up inside one pair.
    json ? fmt::print("{{{}}}\n", fmt::join(entries, ", ")) : fmt::print("{}\n", fmt::join(entries, "\n"));
}

}  // namespace
}  // namespace Bench

// The try covers the whole of main, so a scenario that gives up by throwing ends with its message
// on stderr and a failure code.
int main(int argc, char** argv) try {
    Bench::Request request;
    CLI::App parser(
        "Measures the real game under the autopilot, at 1280x720 and without a display, or the engine's physics "
        "alone.");
    parser
        .add_option("scenario", request.scenario,
                    "street and chase draw every frame; crowd draws none; physics steps a scene in Bullet alone and "
                    "through the engine")
        ->required()
        ->check(CLI::IsMember({"street", "chase", "crowd", "physics"}));
    parser.add_option("--people", request.people, "For crowd")->check(CLI::Range(0, 2000))->capture_default_str();
    parser.add_option("--vehicles", request.vehicles, "For crowd")->check(CLI::Range(0, 400))->capture_default_str();
    parser.add_option("--inactive", request.inactive, "For physics: switched-off bodies added in its second half")
        ->check(CLI::Range(0, 100000))
        ->capture_default_str();
    parser.add_flag("--no-draw", request.noDraw,
                    "For street and chase: run the same frames without drawing them, to profile the simulation alone");
    parser.add_flag("--json", request.json, "Print one JSON object");
    // Returns from main by itself after a wrong argument or --help.
    CLI11_PARSE(parser, argc, argv);

    Bench::Print(Bench::Measure(request), request.json);
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return EXIT_FAILURE;
}
