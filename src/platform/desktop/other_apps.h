// Hands things to the player's other programs: a page to the browser, a picture to the viewer, a text to
// the clipboard. No shell is involved, and nothing waits for the other program.
#pragma once

#include <filesystem>
#include <string>

#include "platform/services/links.h"

namespace hm::desktop {

class BrowserLinks final : public Links {
    bool launch(const std::string& address) override;
};

bool openPicture(const std::filesystem::path& file);

// Needs the window to be open.
bool copyToClipboard(const std::string& text);

}  // namespace hm::desktop
