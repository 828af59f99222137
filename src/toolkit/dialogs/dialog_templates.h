// How the ready-made dialogs look. Each is a template for DialogController::baseDialogs.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace hm {

Node& yesNoDialog(Node& parent);
Node& okDialog(Node& parent);
Node& quitGameDialog(Node& parent);
Node& rateDialog(Node& parent);
Node& settingDialog(Node& parent);
Node& privacyDialog(Node& parent);

struct TabPage {
    std::string name, text;
};

// A row of tabs over a page of text each, opening on the first.
Template tabDialog(std::string title, std::vector<TabPage> pages);

}  // namespace hm
