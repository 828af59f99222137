/*
 * Turns a press on a category button, or a direct entry, into a process-wide pick of category and
 * next level, stored before the scene changes so that the new scene can read it.
 */
#include "sentence/menus/category_controller.h"

#include "ads/interstitials.h"
#include "platform/core/strings.h"
#include "platform/ui/pointer.h"
#include "sentence/play/fixtures.h"
#include "services/transition_manager.h"

namespace hm::sentence {
namespace {

LevelId nextLevelOf(int category) {
    return {category, completedCount(category) + 1};
}

}  // namespace

std::optional<int> pressedNumber(int most) {
    const Node* pressed = pointerEvents().selected();
    const auto number = pressed ? numberInName(pressed->name) : std::nullopt;
    // An empty optional compares below every number, so a missing selection or number fails the
    // first test.
    return number >= 1 && number <= most ? number : std::nullopt;
}

void CategoryController::pick(LevelId id) {
    setCurrentCategory = categoryList.at(id.category);
    setCurrentCategoryNumber = id.category;
    setCurrentLevel = id.level;
}

void CategoryController::pickFirstIfNone() {
    if (setCurrentCategory.empty()) pick(nextLevelOf(0));
}

void CategoryController::OnClicked_Cat() {
    const auto number = pressedNumber(kCategoryCount);
    if (!number) return;
    // Button names count from 1 and the list from 0: a name ending in _3 picks index 2.
    pick(nextLevelOf(*number - 1));
    goToScene(scene_index::kSentenceGame);
}

void CategoryController::BackToHome() {
    LoadInterstitialAds::LoadInterstitial(false);
    playSound("back button");
    goToScene(scene_index::kGameSelection);
}

}  // namespace hm::sentence
