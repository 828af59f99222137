// Runs the real game without a window, one command a line, so that a script can play it.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/application.h"
#include "platform/core/strings.h"
#include "platform/services/config_file.h"
#include "platform/services/startup_error.h"
#include "tools/driver/commands.h"

using namespace hm;

namespace {

Screen parseSize(const std::string& text) {
    constexpr int kLargest = 8192;
    const auto sides = split(text, 'x');
    // Without an "x", front and back are the same part, so "540" would give a square; the test for
    // two parts refuses it. A side that is not a number becomes 0 and fails the minimum of 1.
    const int width = parseInt(sides.front()).value_or(0), height = parseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargest)
        throw StartupError(fmt::format("--size takes WIDTHxHEIGHT, such as 540x1080, not \"{}\"", text));
    return {width, height};
}

}  // namespace

int main(int argc, char** argv) {
    std::string configFile, size = "540x1080";
    harness::StageOptions options;
    CLI::App commandLine("Plays Hallowmere without a window: one command a line in, one line of JSON out.");
    commandLine.footer(driver::commandSummary());
    commandLine.add_option("--data-dir", options.dataFolder, "The folder for settings and files")->required();
    commandLine.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    commandLine.add_option("--seed", options.seed, "Replays a run exactly")->capture_default_str();
    commandLine.add_option("--config", configFile, "A configuration file");
    // The macro returns from main on a bad option, and after printing the help.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.screen = parseSize(size);
        if (!configFile.empty()) options.config = loadConfig(configFile);
        // One stage serves the whole loop, so each command meets the state that the earlier ones
        // left.
        harness::Stage stage(options, app::start);
        for (std::string line; std::getline(std::cin, line);) {
            if (trim(line).empty()) continue;
            // endl flushes, so a script that waits for each answer before it sends the next line
            // does not hang.
            std::cout << driver::answer(stage, trim(line)) << std::endl;
            // Tested after the answer is printed, so quit gets its reply too.
            if (trim(line) == "quit") break;
        }
    } catch (const StartupError& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
