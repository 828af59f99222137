/*
 * Fills the drawer with a row per category and a box per verse, each button bound to its own
 * LevelId. Presses lead to the gameplay screen or to a popup, whose labels and saved category and
 * verse then feed sharing and saving. The background numbers outlive this object in
 * HomeSceneScript: the first fill records them and later fills replay them, so the order of the
 * loops over categories and verses must stay the same between visits.
 */
#include "sentence/menus/home/category_screen_handler.h"

#include <numeric>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/scroll_view.h"
#include "sentence/menus/category_controller.h"
#include "sentence/menus/home/home_scene_script.h"
#include "sentence/play/fixtures.h"
#include "sentence/play/game_database.h"
#include "sentence/play/level_generator.h"
#include "sentence/play/scene_handler.h"
#include "sentence/play/verse_picture.h"
#include "sentence/play/zoom_popup.h"
#include "services/analytics.h"

namespace hm::sentence {
namespace {

// In the drawer's units.
constexpr float kFirstRowY = -400, kColumnPadding = 250, kRowGapShare = 0.125f;
// At twenty boxes the 43 per box comes to 860, which is nineteen gaps of 40 and a margin of 50 at
// each end. Change one of these values alone and the strip's end no longer matches its last box.
constexpr float kMargin = 50, kBoxGap = 40, kHolderPerBox = 43, kUnderTitle = 10;

constexpr Color kLockedPicture = Color::hex(0x545454), kLockedCaption = Color::hex(0x727272);
constexpr float kPopupDimming = 0.7f, kFadeInTime = 0.3f, kPopupSlideTime = 0.4f, kPopupFadeOutTime = 0.5f;

void showProgress(Node& box, int verse, int count) {
    box.child(0).setActive(verse < count);
    // With 4 verses done, verse 5 is the first to be greyed and locked here, and openVerse refuses
    // it too.
    if (verse <= count) return;
    box.get<Image>()->color = kLockedPicture;
    box.child(1).get<Image>()->color = kLockedCaption;
    box.child(1).child(0).get<Text>()->color = kLockedCaption;
    box.find("Lock")->setActive(true);
}

}  // namespace

void CategoryScreenHandler::onStart() {
    // Measured before the content is stretched by the next statement. A height of 2400 gives rows
    // of 600 and titles of 100.
    const float rowHeight = categoryContent->size().y / 4, titleHeight = rowHeight / 6;
    categoryContent->sizeDelta.y = kColumnPadding + (rowHeight + titleHeight) * noOfCategory;
    for (int category = 0; category < noOfCategory; ++category) {
        Node& row = instantiate(CategoryPreset, *categoryContent);
        row.name = row.find("CategoryName")->get<Text>()->text = categoryList[category];
        // Rows lie 1.125 row heights apart: at 600 high, the first is at -400 and the second at
        // -1075.
        row.bandAtTop(0, rowHeight).anchoredPosition.y =
            kFirstRowY - category * rowHeight * (1 + kRowGapShare);
        row.child(0).bandAtTop(0, titleHeight, kMargin);
        row.child(1).fill({.top = titleHeight});
        fillRow(row, category, rowHeight - titleHeight - kUnderTitle);
    }
    // Set only after the last row, because nextBackground draws new numbers for as long as this is
    // false.
    HomeSceneScript::verseBGSet = true;
    // Taken while the popup is still parked; closing slides its body back here.
    sharePopUpOrigPos = shareImagePopUp->child(0).position();
}

void CategoryScreenHandler::fillRow(Node& row, int category, float boxHeight) {
    Node& holder = *row.child(1).get<ScrollView>()->content;
    // Each row starts from its own list of 1 to 25, so no picture repeats within a row, though it
    // may turn up in another.
    std::vector<int> unused(HomeSceneScript::totalVerseBg);
    std::iota(unused.begin(), unused.end(), 1);

    const int count = completedCount(category);
    for (int verse = 1; verse <= noOfVerse; ++verse) {
        const LevelId id{category, verse};
        Node& box = instantiate(VerseBox, holder);
        const float width = box.size().x;
        box.name = fmt::format("Category_{}_{}/Verse_{}", category, categoryList[category], verse);
        box.place(anchor::kBottomLeft,
                  Vec2(kMargin + (verse - 1) * (width + kBoxGap) + width / 2, boxHeight / 2),
                  {width, boxHeight});
        box.get<Image>()->sprite = fmt::format("AllVerseBG/{}", nextBackground(unused));
        box.child(1).child(0).get<Text>()->text = fmt::format("Verse {}", verse);
        box.get<Button>()->onClick(*this, &CategoryScreenHandler::openVerse, id);
        box.child(0).get<Button>()->onClick(*this, &CategoryScreenHandler::showVerse, id);
        showProgress(box, verse, count);
        holder.sizeDelta.x = (width + kHolderPerBox) * noOfVerse;
    }
}

// Drawn on the first visit of a run, never from either end of the list, and the same on every later one.
int CategoryScreenHandler::nextBackground(std::vector<int>& unused) {
    auto& chosen = HomeSceneScript::verseBgNumbers;
    // The counter starts at 0 in a new handler and steps through the numbers in recorded order;
    // at() throws if more are asked for than were recorded.
    if (HomeSceneScript::verseBGSet) return chosen.at(tempVerseBgCounter++);
    // The first and last entries are neither drawn nor erased, so pictures 1 and 25 do not appear.
    const auto drawn = unused.begin() + rng().between(1, std::ssize(unused) - 2);
    chosen.push_back(*drawn);
    unused.erase(drawn);
    return chosen.back();
}

void CategoryScreenHandler::openVerse(LevelId id) {
    playSound(kPanelSound);
    if (!id.isDone()) return log::info("LOCKED");
    CategoryController::pick(id);
    SceneHandler::GoToGameplayScreen();
}

void CategoryScreenHandler::showVerse(LevelId id) {
    playSound(kPanelSound);
    ScreenshotHandler::Instance->shareCategoryName = tempShareCategoryName = categoryList[id.category];
    tempShareVerseNumber = std::to_string(id.level);
    InitAnalytics::LogAnalytics("i Button Tapped", tempShareCategoryName, tempShareVerseNumber);

    const Quote quote =
        splitQuote(GameDatabase::GetInstance().GetQuoteToShare(tempShareCategoryName, id.level));
    popupTitle->text = fmt::format("{} · Verse {}", tempShareCategoryName, id.level);
    // These labels are also the store that preparePicture reads, so a share or save needs the
    // popup filled first.
    displayQuote->text = quote.verse;
    displayAuthor->text = quote.reference;
    fadeBackdropIn(*shareImagePopUp, kPopupDimming, kFadeInTime);
    tween::moveTo(shareImagePopUp->child(0), Vec3(0), kPopupSlideTime);
}

void CategoryScreenHandler::CloseShareImagePopup() {
    playSound(kPanelSound);
    fadeBackdropOut(*shareImagePopUp, kPopupFadeOutTime);
    tween::moveTo(shareImagePopUp->child(0), lift(sharePopUpOrigPos), kPopupSlideTime);
}

// True tells HomeSceneScript::goBack that the press is used up.
bool CategoryScreenHandler::OnBackPressed() {
    if (!isOpen(*shareImagePopUp)) return false;
    CloseShareImagePopup();
    return true;
}

void CategoryScreenHandler::preparePicture(std::string_view eventName) {
    playSound(kPanelSound);
    InitAnalytics::LogAnalytics(eventName, tempShareCategoryName, tempShareVerseNumber);
    ScreenshotHandler::Instance->setPicture({displayQuote->text, displayAuthor->text}, drawBackground());
}

void CategoryScreenHandler::ShareImageFromCategoryScreen() {
    preparePicture("Share from i Button");
    ScreenshotHandler::Instance->share(tempShareCategoryName);
}

void CategoryScreenHandler::SaveImageFromCategoryScreen() {
    preparePicture("Save from i Button");
    SaveImageHandler::Instance->SaveImagePermissionStatus();
}

}  // namespace hm::sentence
