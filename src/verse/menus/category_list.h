// The list of the 38 categories: a tick on each that is finished, a lock on each that an ad will open.
#pragma once

#include "platform/scene/world.h"

namespace hm::verse {

class Cat_Selector : public Behaviour {
public:
    static inline auto& Instance = processState<Ref<Cat_Selector>>();

    // Its children are the buttons, in order; each has its lock as child 0 and its tick as child 1.
    explicit Cat_Selector(Node& categories) : _categoryContentParent(categories) {}

    void OnClickCategoryButton();
    void AfterViewedCatRewardAd();
    void BackToHome();

    // Despite its name, stores a category's lock flag: "1" or "0".
    static void SetLevelCompValue(int GameNo, std::string_view Value);

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    void showLocks();
    void openCategory();

    Ref<Node> _categoryContentParent, ClickedObject;
};

}  // namespace hm::verse
