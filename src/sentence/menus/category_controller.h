// The category list, and the hand-off that tells the gameplay screen and the level grid what was picked.
#pragma once

#include <string>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"
#include "sentence/rules/progress.h"

namespace hm::sentence {

class CategoryController : public Behaviour {
public:
    static constexpr auto categoryList = kCategories;
    static inline std::string& setCurrentCategory = processState<std::string>();
    static inline int& setCurrentCategoryNumber = processState<int>(0);
    static inline int& setCurrentLevel = processState<int>(0);

    static void pick(LevelId id);

    // For a screen that is entered directly: the first category, at its next level.
    static void pickFirstIfNone();

    void OnClicked_Cat();
    void BackToHome();
};

// The number after the "_" in the name of the button being pressed, if it is from 1 to `most`.
std::optional<int> pressedNumber(int most);

}  // namespace hm::sentence
