/*
 * Makes a puzzle for the current level, then fills the cells and the lists that selection and
 * hints work from. It relies on GameManager having started first.
 */
#include "wordsearch/play/generator.h"

#include "platform/services/toasts.h"
#include "services/transition_manager.h"
#include "wordsearch/play/game_manager.h"
#include "wordsearch/play/read_xml.h"
#include "wordsearch/rules/word_placement.h"

namespace hm::wordsearch {

void WordSearchGenerator::onCreate() {
    Instance = this;
    // This list outlives the scene, and the cells' indices are taken from its size, so it must
    // start empty.
    blockArr.clear();
}

void WordSearchGenerator::GenerateGrid() {
    GameManager& game = *GameManager::Instance;
    game.hintBlocksList.clear();

    const auto level = ReadXml::level(GameManager::levelNumber);
    const auto puzzle = level ? generatePuzzle(*level, rng()) : std::nullopt;
    if (!puzzle) {
        toasts().show(fmt::format("Sorry, level {} could not be opened.", GameManager::levelNumber));
        goToScene(scene_index::kWordSearchMap);
        return;
    }

    row = column = level->side;
    game.placeBlocks(level->side);
    // Relies on the children being in the order they were placed, row by row, to match the
    // puzzle's letter indices.
    for (Node* cell : game.BlockContainer->children()) {
        const int index = static_cast<int>(blockArr.size());
        cell->name = fmt::format("w{}", index + 1);
        blockArr.push_back(cell);
        blockLabelList.push_back(cell->child(0).get<Text>());
        blockLabelList.back()->text = puzzle->grid.letterAt(index);
    }
    // Both lists grow together, so a word and its first cell share an index.
    for (const PlacedWord& placed : puzzle->words) {
        queArr.push_back(placed.word);
        game.hintBlocksList.push_back(blockArr[placed.start]);
    }
    game.placeWordsInHolder(queArr);
    // Comes after the words are listed, because it divides the flowers by their number.
    game.flowerData();
}

}  // namespace hm::wordsearch
