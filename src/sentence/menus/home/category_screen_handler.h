// The drawer's content: a row of twenty verse boxes for each category. A finished verse can be played
// again, or read in a popup and shared or saved from there.
#pragma once

#include <functional>

#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "sentence/rules/progress.h"

namespace hm::sentence {

class CategoryScreenHandler : public Behaviour {
public:
    static inline Ref<CategoryScreenHandler>& Instance = processState<Ref<CategoryScreenHandler>>();
    static inline Vec2& sharePopUpOrigPos = processState<Vec2>();
    static constexpr auto categoryList = kCategories;
    static constexpr int noOfCategory = kCategoryCount;
    static constexpr int noOfVerse = kLevelsInCategory;

    // A row's child 0 is its title and child 1 its strip. A box's child 0 is its info button and child 1
    // its caption bar.
    Template CategoryPreset, VerseBox;
    Ref<Node> categoryContent;
    Ref<Node> shareImagePopUp;  // child 0 is its body
    Ref<Text> popupTitle, displayQuote, displayAuthor;

    int tempVerseBgCounter = 0;
    std::string tempShareCategoryName, tempShareVerseNumber;

    void CloseShareImagePopup();
    void ShareImageFromCategoryScreen();
    void SaveImageFromCategoryScreen();

    // True when it closed the popup.
    bool OnBackPressed();

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    void fillRow(Node& row, int category, float boxHeight);
    int nextBackground(std::vector<int>& unused);
    void openVerse(LevelId id);
    void showVerse(LevelId id);
    void preparePicture(std::string_view eventName);
};

}  // namespace hm::sentence
