/*
 * Locates the player's data and pictures folders through GLib, and the game's assets by their
 * position relative to the executable.
 */
#include "platform/desktop/folders.h"

#include <fmt/format.h>
#include <glib.h>

#include "platform/services/startup_error.h"

namespace hm::desktop {

namespace fs = std::filesystem;

fs::path defaultDataFolder() {
    return fs::path(g_get_user_data_dir()) / "hallowmere";
}

fs::path picturesFolder() {
    const char* chosen = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
    // GLib gives null when no pictures folder is configured.
    return chosen ? fs::path(chosen) : fs::path(g_get_home_dir()) / "Pictures";
}

fs::path findAssetsFolder() {
    std::error_code ignored;
    // This link names the running executable, so the search does not depend on the working
    // directory.
    const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    // The first folder that exists wins. For an executable in /usr/bin these are /usr/bin/assets,
    // /usr/share/hallowmere/assets and /usr/assets.
    for (const char* place : {"assets", "../share/hallowmere/assets", "../assets"}) {
        if (fs::is_directory(home / place, ignored)) return (home / place).lexically_normal();
    }
    throw StartupError(
        fmt::format("The game's assets are missing: there is no folder {}. Build or install the game again.",
                    (home / "assets").string()));
}

}  // namespace hm::desktop
