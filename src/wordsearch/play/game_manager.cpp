/*
 * Prepares the open level's screen and keeps the count by which flowers bloom. Its start settles
 * the level number and shows the verse; the generator then calls in to place the cells, mark the
 * words in the verse and share out the flowers. Each word found later recolours the verse and
 * blooms one share.
 */
#include "wordsearch/play/game_manager.h"

#include "ads/interstitials.h"
#include "services/analytics.h"
#include "services/rate_us.h"
#include "services/scene_index.h"
#include "theme/page.h"
#include "wordsearch/play/block_placing.h"
#include "wordsearch/play/generator.h"
#include "wordsearch/play/read_xml.h"
#include "wordsearch/rules/verse_marking.h"

namespace hm::wordsearch {

void GameManager::onStart() {
    BlockContainer = world().find("BlocksContainer");
    correctAnsParticle->stop();
    verseText->text.clear();
    if (ReadXml::levelCount() == 0) return;

    // Brings the number within the level file, since it indexes the lists below and the generator
    // reads it next.
    levelNumber = std::clamp(levelNumber, 1, ReadXml::levelCount());
    verseText_main->text = ReadXml::verseList[levelNumber - 1];
    authorText_main->text = ReadXml::authorList[levelNumber - 1];

    const LevelStart start = paceLevelStart(levelNumber, AdNetworkHandler::CanShowAd(false));
    if (start.interstitial) LoadInterstitialAds::LoadInterstitial(false);
    if (start.rateDialog) RateUsController::LoadRateUsDialog();
}

void GameManager::placeBlocks(int gridSize) {
    levelNumLabel->text = fmt::format("Level {}", levelNumber);
    rowNUm = gridSize;
    indexCount = 0;
    BlockPlacing::StartPlacing(*BlockContainer, blockTemplate, gridSize);
}

void GameManager::placeWordsInHolder(const std::vector<std::string>& words) {
    BgImage->sprite = rng().pick(BgSprites);
    // Depends on the background just picked, so it must follow it.
    levelNumLabel->color = theme::headingColorOn(BgImage->sprite.path());
    for (const std::string& word : words) changeWordColor(word, "blue", true);
}

void GameManager::changeWordColor(std::string_view word, std::string_view textColor, bool underLine) {
    // Rewrites the text already shown, so the marks of earlier words are kept.
    verseText_main->text = wordsearch::changeWordColor(verseText_main->text, word, textColor, underLine);
}

// Must run after the hidden words are listed, as their number is the divisor. With 20 flowers and
// 6 words each share is 3 with 2 extra, so the first two words bloom 4 and the other four bloom 3.
void GameManager::flowerData() {
    rng().pick(flowerSets)->setActive(true);
    const auto flowers = world().findAllByTag(kFlowerTag);
    flowersArr.assign(flowers.begin(), flowers.end());
    const int count = static_cast<int>(flowers.size());
    const int words = static_cast<int>(WordSearchGenerator::Instance->queArr.size());
    flowersToBloom = count / words;
    extraFlowers = count % words;
    Shuffle(flowersArr);
}

void GameManager::bloomNextFlower() {
    int share = flowersToBloom;
    if (extraFlowers > 0) {
        --extraFlowers;
        ++share;
    }
    // indexCount carries on from the previous word, so no flower is triggered twice.
    for (; share > 0; --share) flowersArr[indexCount++]->child(0).get<Animator>()->trigger("Bloom");
}

void GameManager::BackToMap() {
    leaveThroughAdTo(scene_index::kWordSearchMap);
}

void chooseFrontierLevel() {
    // Capped because the frontier can lie beyond the last level.
    GameManager::levelNumber = std::min(frontierLevel(), GameManager::WordSearrchTotalLevels);
}

void logLevelOpened() {
    const bool first = recordOpened(GameManager::levelNumber);
    logWithLevel(first ? "GFD_Level_Opened_Unique" : "GFD_Level_Opened", "Level_Numbers");
}

void logWithLevel(std::string_view event, std::string_view parameter) {
    InitAnalytics::LogAnalytics(event, parameter, std::to_string(GameManager::levelNumber));
}

}  // namespace hm::wordsearch
