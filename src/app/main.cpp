/*
 * Reads the command line, then either delivers a notification that is due and exits, or builds the
 * services, the window and the runtime in that order and runs the main loop. The runtime refers to
 * the other two, so it is declared last and destroyed first. A StartupError on either path is
 * printed and ends the program with exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/application.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/window/main_loop.h"
#include "platform/render/sprite.h"
#include "platform/services/config_file.h"
#include "platform/services/device.h"
#include "platform/services/startup_error.h"

using namespace hm;

namespace {

constexpr const char* kTitle = "Hallowmere";

void play(const std::filesystem::path& dataFolder, const std::string& configFile) {
    const auto services =
        desktop::makeServices(dataFolder, configFile.empty() ? Config{} : loadConfig(configFile));
    desktop::Window window(kTitle);
    Runtime runtime(*services, window.screen(), std::random_device{}());
    // Without a picture the window keeps the icon it had.
    if (const auto icon = Sprite("Icon").picture(128)) window.setIcon(icon->bitmap);
    app::start(*services);
    // Comes after start(), which registers the scenes that this first frame opens from.
    runtime.frame(0);
    desktop::runMainLoop(window, runtime);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder = desktop::defaultDataFolder(), configFile;
    bool deliverNotifications = false;
    CLI::App commandLine("Hallowmere: four word games from the Bible.");
    commandLine.set_version_flag("--version", fmt::format("{} {}", kTitle, appVersion()));
    commandLine.add_option("--data-dir", dataFolder, "Where progress is kept")->capture_default_str();
    commandLine.add_option("--config", configFile, "A configuration file; see config/hallowmere.toml");
    commandLine.add_flag("--deliver-notifications", deliverNotifications,
                         "Show the daily verse if it is due, and exit");
    // Returns from main() by itself after --help, --version or a wrong argument.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // This path takes only the data folder: it opens no window and ignores --config.
        if (deliverNotifications) return desktop::deliverDueNotifications(dataFolder) ? 0 : 1;
        play(dataFolder, configFile);
    } catch (const StartupError& error) {
        std::cerr << error.what() << '\n';

        // A desktop's launcher says so in the environment, and leaves nobody reading the terminal.
        if (std::getenv("GIO_LAUNCHED_DESKTOP_FILE") || std::getenv("DESKTOP_STARTUP_ID"))
            desktop::Window::showError(kTitle, error.what());
        return 1;
    }
}
