/*
 * Shows the terms at start until they have been accepted once, which settings remember. Continue
 * stays locked until toggleButtonUpdate finds the box ticked. The rest asks the device to quit and
 * opens links.
 */
#include "wordsearch/menus/home_popups.h"

#include "platform/services/device.h"
#include "platform/services/links.h"
#include "platform/services/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace hm::wordsearch {

void ToggleBtnManager::onStart() {
    if (settings().getInt(kAcceptedKey, 0) != 0) return;
    privacyPopUp->setActive(true);
    ContinueBtn->setInteractable(false);
}

void ToggleBtnManager::continueBtnClick() {
    settings().setInt(kAcceptedKey, 1);
    privacyPopUp->setActive(false);
}

void ExitPopUp::Exit_Yes() {
    device().requestQuit();
}

void OpenHyperLink::onTap(const PointerEvent& event) {
    // The lookup works in the label's own space, and a tap beside a link yields an empty address.
    const std::string address = node().get<Text>()->linkAt(screenToLocal(node(), event.position));
    if (!address.empty()) links().open(address);
}

}  // namespace hm::wordsearch
