/*
 * Picks the item to scroll to by the name of the active scene, and moves the list's content to
 * bring that item into view.
 */
#include "verse/menus/scroll_position.h"

#include "platform/scene/scenes.h"
#include "verse/handoff.h"
#include "verse/rules/progress.h"

namespace hm::verse {

void scrollPosSaver::onStart() {
    const Node& content = *scrollRect->content;
    if (scenes().activeName() == "Cat_selection") {
        SnapTo(content.child(chosenCategory() - 1));
    } else if (scenes().activeName() == "Sub_Cat") {
        // With 7 levels completed the list opens at child 6; with none or 50 it opens at the top.
        const int done = progress::completedLevels(chosenCategory());
        SnapTo(content.child(done == 0 || done == 50 ? 0 : done - 1));
    } else {
        Offset = -400;
        SnapTo(contentPath->child(UnlockPath - 1));
    }
}

void scrollPosSaver::SnapTo(const Node& target) {
    Node& content = *scrollRect->content;
    // A target at local y -900 puts the content at 775 with an Offset of 125, and at 1300 with
    // -400.
    content.anchoredPosition.y = -content.toLocal(target.position()).y - Offset;
    scrollRect->settle();
}

}  // namespace hm::verse
