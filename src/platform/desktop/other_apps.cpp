#include "platform/desktop/other_apps.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace hm::desktop {
namespace {

// `target` is a web address or an absolute path, so it cannot be taken for an option.
bool openWithDefaultApp(std::string target) {
    std::string opener = "xdg-open";
    char* const arguments[] = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool BrowserLinks::launch(const std::string& address) {
    return openWithDefaultApp(address);
}

bool openPicture(const std::filesystem::path& file) {
    std::error_code error;
    const auto whole = std::filesystem::canonical(file, error);
    return !error && openWithDefaultApp(whole);
}

bool copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace hm::desktop
