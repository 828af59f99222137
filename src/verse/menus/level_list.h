// The levels of the chosen category: those finished, the next one, and the rest locked.
#pragma once

#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace hm::verse {

class subCatScript : public Behaviour {
public:
    Ref<ScrollView> ScrollVeiw;
    Ref<Node> ScrollRect20, ScrollRect100;  // the grids of 50 and of 100 levels
    Ref<Text> Level_text;

    void onStart() override;
};

// On each level's button.
class LevelSelection : public Behaviour {
public:
    void onClick();
    static void ShowToast(std::string_view message);
};

}  // namespace hm::verse
