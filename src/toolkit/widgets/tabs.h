// Tabs, of which one shows its page: the part that a tab bar and a tabbed dialog have in common, and the bar.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace hm {

class Tabs {
public:
    // A button and a page for each tab, in the same order.
    std::vector<Ref<Node>> tabButtons, tabContents;

    // For subclasses that show the tabs' names.
    std::vector<Ref<Node>> tabNameObjects;
    std::vector<std::string> tabName;

    int currentTab = 0;

    // An index that is no tab's hides every page.
    void TabChanged(int index);

protected:
    ~Tabs() = default;

    virtual void TabVisible(int /*index*/) {}
    virtual void TabSelected(int index) { showPage(index, true); }
    virtual void TabUnselected(int index) { showPage(index, false); }

private:
    void showPage(int index, bool shown);
};

class TabBehaviour : public Behaviour, public Tabs {
public:
    std::vector<Ref<Node>> selectedTabs;  // for subclasses that mark the selected tab

    void SetCurrentTab(int index) { TabChanged(index); }

    // Begins on the first tab whose page is active.
    void onStart() override;
};

}  // namespace hm
