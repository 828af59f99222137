/*
 * Switches tabs by walking over the buttons and calling a selected or unselected hook for each,
 * which by default turns that tab's page on or off.
 */
#include "toolkit/widgets/tabs.h"

#include "toolkit/audio/sfx_sound.h"

namespace hm {

void Tabs::TabChanged(int index) {
    SFXsound::PlaySound("back button");
    currentTab = index;
    for (int tab = 0; tab < std::ssize(tabButtons); ++tab) {
        TabVisible(tab);
        if (tab == index)
            TabSelected(tab);
        else
            TabUnselected(tab);
    }
}

void Tabs::showPage(int index, bool shown) {
    // There may be fewer pages than buttons, and a page may be empty; such a tab shows nothing.
    if (index < std::ssize(tabContents) && tabContents[index]) tabContents[index]->setActive(shown);
}

void TabBehaviour::onStart() {
    const auto open =
        std::ranges::find_if(tabContents, [](const Node* page) { return page && page->isActive(); });
    // Only the index is taken over: no hook runs, and with no active page currentTab keeps its
    // value.
    if (open != tabContents.end()) currentTab = static_cast<int>(open - tabContents.begin());
}

}  // namespace hm
