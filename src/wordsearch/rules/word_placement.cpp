/*
 * Builds a puzzle by trial: words go in one by one at random, and a word that finds no room makes
 * the whole set start over in rows. The steps share one Puzzle, whose grid, word list and
 * placeStraight flag carry the state between them. Filler is tidied last, once the cells of hidden
 * words are final.
 */
#include "wordsearch/rules/word_placement.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/strings.h"
#include "wordsearch/rules/filler.h"

namespace hm::wordsearch {
namespace {

// Before any restart, eleven attempts in a row take in each of the four directions at least twice.
constexpr int kAttemptsPerWord = 11;
constexpr int kMostRestarts = 100;
constexpr int kBackwardOneIn = 3;

Direction after(Direction direction) {
    // Relies on the enumerators being numbered without gaps, with Row first and AntiDiagonal last.
    return direction == Direction::AntiDiagonal ? Direction::Row
                                                : static_cast<Direction>(static_cast<int>(direction) + 1);
}

// Goes once round the candidates from a random one. The last is left out unless it is the only one.
std::optional<int> findStart(const LetterGrid& grid, std::u32string_view word, Heading heading,
                             Random& random) {
    const auto posList = candidateStarts(grid.side, static_cast<int>(word.size()), heading);
    if (posList.empty()) return std::nullopt;
    const int usable = std::max(1, static_cast<int>(posList.size()) - 1);
    const int first = random.below(usable);
    for (int attempCounter = 0; attempCounter < usable; ++attempCounter) {
        // With five usable starts and first at 3, the order is 3, 4, 0, 1, 2.
        const int start = posList[(first + attempCounter) % usable];
        if (grid.checkGrid(word, start, heading)) return start;
    }
    return std::nullopt;
}

// `dimen` is the direction of the next attempt. It moves on with every attempt, whatever the word.
bool placeWord(Puzzle& puzzle, const std::string& word, Direction& dimen, Random& random) {
    const std::u32string wordArr = decodeUtf8(word);
    for (int attempt = 0; attempt < kAttemptsPerWord; ++attempt) {
        // Takes dimen before it moves on. Of the values 0, 1 and 2, only 0 means backwards.
        const Heading heading{dimen, random.below(kBackwardOneIn) != 0};
        if (!puzzle.placeStraight) dimen = after(dimen);
        if (const auto start = findStart(puzzle.grid, wordArr, heading, random)) {
            puzzle.grid.putWords(wordArr, *start, heading);
            puzzle.words.push_back({word, *start, heading});
            return true;
        }
    }
    return false;
}

bool fetchResults(Puzzle& puzzle, const std::vector<std::string>& queArr, Random& random) {
    for (int restarts = 0; restarts <= kMostRestarts; ++restarts) {
        // Each pass begins with rows; with placeStraight set, dimen then never leaves them.
        Direction dimen = Direction::Row;
        const auto place = [&](const std::string& word) { return placeWord(puzzle, word, dimen, random); };
        if (std::ranges::all_of(queArr, place)) return true;

        // The letters written so far stay, as filler.
        puzzle.placeStraight = true;
        // Unmarking the cells frees them all; stale marks would block words of the new pass.
        puzzle.grid.boolList.assign(puzzle.grid.boolList.size(), false);
        puzzle.words.clear();
    }
    return false;
}

}  // namespace

std::optional<Puzzle> generatePuzzle(const Level& level, Random& random) {
    Puzzle puzzle{.grid = randomGrid(level.side, random)};
    std::vector<std::string> queArr = level.words;
    random.shuffle(queArr);
    if (!fetchResults(puzzle, queArr, random)) {
        log::error("The words of {} do not fit a grid of side {}", level.author, level.side);
        return std::nullopt;
    }
    tidyFiller(puzzle.grid, random);
    return puzzle;
}

}  // namespace hm::wordsearch
