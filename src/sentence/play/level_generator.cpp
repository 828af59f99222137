/*
 * Turns a verse into two sets of tabs and fits each into rows. SetOptions builds the tray's set
 * and SetAnswer the box's, in that order; both go through SetWordTabs, where `notAnswer` says
 * which set is meant. layOut then hands the tabs to SetOptionPosition, which repeats tryRows at
 * smaller sizes, and tryRows takes its rows from CheckWidth, with `wordSet` as the shared place in
 * the list. clearBoard must come before another level is built, since SetWordTabs appends to the
 * lists.
 */
#include "sentence/play/level_generator.h"

#include "platform/core/random.h"
#include "sentence/menus/category_controller.h"
#include "sentence/play/game_database.h"
#include "sentence/play/game_handler.h"
#include "sentence/play/level_complete_handler.h"
#include "services/analytics.h"
#include "theme/palette.h"

namespace hm::sentence {
namespace {

constexpr float kAdDelay = 0.2f;

void placeArea(Node& area, float offset) {
    // With kAreaOffset the box spans about 0.545 to 0.920 of the height, and with its negative the
    // tray spans 0.080 to 0.455.
    area.anchorMin.y = 0.5f + offset - LevelGenerator::kAreaHeight / 2;
    area.anchorMax.y = 0.5f + offset + LevelGenerator::kAreaHeight / 2;
}

std::string currentVerse() {
    return splitQuote(GameDatabase::GetInstance().GetCurrentLevelData()).verse;
}

}  // namespace

std::string drawBackground() {
    return fmt::format("AllBG/{}", rng().between(1, LevelGenerator::totalBg));
}

void LevelGenerator::onStart() {
    CategoryController::pickFirstIfNone();
    currentLevel = CategoryController::setCurrentLevel;
    currentCategory = CategoryController::setCurrentCategory;
    currentCategoryNumber = CategoryController::setCurrentCategoryNumber;
    completedLevel = completedCount(currentCategoryNumber);

    placeArea(*optionsTray, -kAreaOffset);
    placeArea(*wordBox, kAreaOffset);
    SetOptions();
    SetAnswer(false);
}

void LevelGenerator::onScreenResized() {
    if (allAnswers.empty()) return;
    // The options go first, so that `notAnswer` ends as false, as SetAnswer leaves it.
    layOut(true);
    layOut(false);
}

void LevelGenerator::SetOptions() {
    logLevelEvent("QTN_Level Opened");
    levelNumber->text = fmt::format("Verse {:02}", currentLevel);
    background->sprite = drawBackground();
    showAreas(true);
    notAnswer = true;
    SetWordTabs();
}

void LevelGenerator::SetAnswer(bool loadAds) {
    notAnswer = false;
    SetWordTabs();
    if (loadAds) after(kAdDelay, GameHandler::AdAfterFewLevels);
    LevelCompleteHandler::Instance->SetQuoteAndAuthorName(currentCategory, currentLevel);
}

void LevelGenerator::SetWordTabs() {
    WordTabs& tabs = notAnswer ? allOptions : allAnswers;
    for (const std::string& word : split(currentVerse(), ' ')) {
        WordTab& tab = notAnswer ? WordTab::create(*optionsTray, word, theme::kPaper)
                                 : WordTab::create(*wordBox, word, theme::kGold);
        // Numbered before the shuffle, so an option keeps the number of its word's place in the
        // verse, from 0.
        tab.node().name = fmt::format("{}{}", notAnswer ? "Option" : "Answer", tabs.size());
        tab.node().setActive(notAnswer);
        tab.setEnabled(notAnswer);
        if (notAnswer) tab.onClick(*GameHandler::Instance, &GameHandler::OnWordTabOptionClicked);
        tabs.push_back(tab);
    }
    if (notAnswer) ShuffleOptions(tabs);
    layOut(notAnswer);
}

WordTabs& LevelGenerator::ShuffleOptions(WordTabs& options) {
    rng().shuffle(options);
    return options;
}

void LevelGenerator::layOut(bool options) {
    notAnswer = options;
    howManyRows = 0;
    const Node& marker = (options ? optionsTray : wordBox)->child(0);
    // Tabs in flight are left out, so a new layout does not pull them off their way.
    SetOptionPosition(options ? waitingOptions() : allAnswers, marker.localPosition(),
                      TabMetrics::forVerse(currentVerse()).factor);
}

void LevelGenerator::SetOptionPosition(const WordTabs& ShuffledWordTabs, Vec2 pointerPos,
                                       float multiplyingFactor) {
    // tryRows refuses a size only while it can still shrink, so the loop ends.
    TabMetrics metrics{multiplyingFactor};
    while (!tryRows(ShuffledWordTabs, pointerPos.y, metrics)) metrics.factor -= TabMetrics::kStep;
    if (notAnswer) finalMultiplyingFactor = metrics.factor;
}

// At the smallest size every tab gets a place, whether it fits or not.
bool LevelGenerator::tryRows(const WordTabs& tabs, float top, TabMetrics metrics) {
    for (const auto& tab : tabs) tab->resize(metrics);
    for (wordSet = 0; wordSet < std::ssize(tabs);) {
        const int first = wordSet;
        // A width of 0 means that not even one tab fits. At the smallest size it is taken anyway,
        // or the loop would never move on.
        if (CheckWidth(tabs, metrics.factor) == 0 && !metrics.canShrink()) ++wordSet;

        const auto row = std::span(tabs).subspan(first, wordSet - first);
        const auto centres = centresInRow(row, metrics.gap());
        for (size_t i = 0; i < row.size(); ++i)
            row[i]->node().setLocalPosition(Vec2(centres[i], top - metrics.height() / 2));

        top -= metrics.rowStep();
        if (top < optionsTray->rect().min.y && metrics.canShrink()) return false;
    }
    return true;
}

float LevelGenerator::CheckWidth(const WordTabs& ShuffledWordTabs, float multiplyingFactor) {
    const float gap = TabMetrics{multiplyingFactor}.gap(), room = optionsTray->size().x;
    float used = 0;
    // With 600 of room, a gap of 10 and widths 200, 250 and 180, `used` goes to 210 and 470; the
    // third would make 660, so it starts the next row.
    while (wordSet < std::ssize(ShuffledWordTabs) && used + ShuffledWordTabs[wordSet]->width() + gap < room)
        used += ShuffledWordTabs[wordSet++]->width() + gap;
    ++howManyRows;
    return used;
}

void LevelGenerator::clearBoard() {
    // The marker and the tray's backing are children too, and must stay for the next level.
    for (const Node* area : {optionsTray.get(), wordBox.get()})
        for (Node* child : area->children())
            if (child->get<WordTab>()) child->destroy();
    allAnswers.clear();
    allOptions.clear();
    showAreas(false);
}

void LevelGenerator::showAreas(bool shown) {
    optionsTray->child(1).get<Image>()->setEnabled(shown);
    wordBox->get<Image>()->setEnabled(shown);
    levelNumber->setEnabled(shown);
}

WordTabs LevelGenerator::waitingOptions() const {
    WordTabs waiting = allOptions;
    std::erase_if(waiting, [](const auto& tab) { return tab->isFlying(); });
    return waiting;
}

void LevelGenerator::logLevelEvent(std::string_view eventName) const {
    // The level is read at the moment of the call, so it matters whether currentLevel has changed
    // yet.
    InitAnalytics::LogAnalytics(eventName, currentCategory, std::to_string(currentLevel));
}

}  // namespace hm::sentence
