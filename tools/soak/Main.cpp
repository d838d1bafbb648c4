/*
 * Turns the command line into a Plan, plays one run and prints its table, its fault if there was
 * one, and its hash. The exit code is a failure both for a fault and for an exception that gets
 * this far.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "soak/Soak.h"

int main(int argc, char** argv) try {
    Corvid::Soak::Plan plan;
    CLI::App parser("Plays the game at random without drawing, and fails on the first thing that must never happen.");
    parser.add_option("--seed", plan.seed, "The same seed gives the same run")->capture_default_str();
    parser.add_option("--minutes", plan.minutes, "Minutes of game time in the city")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    parser.add_flag("--nonsense", plan.nonsense, "Fill the profile's keys with nonsense");
    parser.add_flag("--trace", plan.trace, "Print each bout and each tap");
    // Returns from main by itself on --help or a bad option, before any engine is built.
    CLI11_PARSE(parser, argc, argv);

    // A crash must not take the end of the trace with it.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Corvid::Soak::Outcome outcome = Corvid::Soak::Run(plan);
    fmt::print("{}", outcome.doings);
    if (outcome.fault) fmt::print("FAULT at {}\n", *outcome.fault);
    fmt::print("hash {:016x}\n", outcome.hash);
    // The hash is printed even after a fault, so failed runs can be compared too.
    return outcome.fault ? EXIT_FAILURE : EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "corvid-soak: %s\n", failure.what());
    return EXIT_FAILURE;
}
