/*
 * Builds the board greedily. Generate() sorts the words and inserts them one by one; for each,
 * bestCrossing() tries every letter shared with every placed entry, drops the positions that
 * CheckValidPosition() refuses and keeps the lowest GetScore(). The lists of words, entries and
 * letters grow together, so each check sees everything placed before. RTL must be set before
 * Generate(), because it decides the direction of every vertical cell.
 */
#include "crossword/rules/crossword_generator.h"

#include <algorithm>
#include <limits>

namespace hm::crossword {
namespace {

constexpr int kTallPenalty = 5;
constexpr int kTooWideBy = 5;

// The cells that words cover along one axis.
struct Extent {
    // The ends start inverted, so the first cover() sets both, and size() can tell an empty extent
    // without an overflowing subtraction.
    int least = std::numeric_limits<int>::max();
    int most = std::numeric_limits<int>::min();

    void cover(int a, int b) {
        least = std::min({least, a, b});
        most = std::max({most, a, b});
    }
    int size() const { return most < least ? 0 : most - least; }
};

// `word` at right angles to `placed`, through the letter they share.
CrossedWord across(const CrossedWord& placed, const std::string& word, PairInt shared, bool RTL) {
    CrossedWord crossing{placed.cell(shared.Value1, RTL), word, !placed.horizontal};
    // Stepping back from the shared cell finds the first letter. For "EAT" through the T of a
    // horizontal "CAT" at (0, 0), the shared cell is (2, 0) and, left to right, the start is (2,
    // 2), two cells above.
    crossing.position = crossing.cell(-shared.Value2, RTL);
    return crossing;
}

std::optional<CrossedWord> bestCrossing(const CrosswordGenerator& board, const std::string& word) {
    std::optional<CrossedWord> best;
    int bestScore = std::numeric_limits<int>::max();
    for (const CrossedWord& placed : board.crossedWords) {
        for (PairInt shared : CrosswordGenerator::GetIntersections(word, placed.word)) {
            const CrossedWord candidate = across(placed, word, shared, board.RTL);
            if (!board.CheckValidPosition(word, candidate.horizontal, candidate.position)) continue;
            const int score = board.GetScore(word, candidate.horizontal, candidate.position);
            // Strictly less, so a tie goes to the earlier placed entry, and within it to the
            // earlier letter of the new word.
            if (score < bestScore) {
                bestScore = score;
                best = candidate;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<CrossedWord> CrosswordGenerator::Generate() {
    boardWords.clear();
    crossedWords.clear();
    boardLetters.clear();
    // Stable, so words of equal length keep their listed order and the board can be repeated.
    std::ranges::stable_sort(words, std::greater{}, &std::string::size);

    // The loop ends because each pass either places a new word or moves `getIndex` forward.
    while (const auto word = GetNewWord()) {
        if (InsertWordToBoard(*word)) {
            // The new entry may offer a crossing to a word that was passed over.
            getIndex = 0;
        } else {
            // Searching from `getIndex` moves past the second copy of a word too.
            const auto tried = std::find(words.begin() + getIndex, words.end(), *word);
            getIndex = static_cast<int>(tried - words.begin()) + 1;
        }
    }
    return crossedWords;
}

std::optional<std::string> CrosswordGenerator::GetNewWord() const {
    for (size_t i = getIndex; i < words.size(); ++i) {
        if (std::ranges::find(boardWords, words[i]) == boardWords.end()) return words[i];
    }
    return std::nullopt;
}

bool CrosswordGenerator::InsertWordToBoard(const std::string& word) {
    const auto entry = crossedWords.empty() ? CrossedWord{{0, 0}, word, true} : bestCrossing(*this, word);
    if (!entry) return false;

    boardWords.push_back(word);
    crossedWords.push_back(*entry);
    // At a crossing the cell is already filled; try_emplace leaves it, and CheckValidPosition()
    // has made sure the letters agree.
    for (int k = 0; k < entry->length(); ++k) boardLetters.try_emplace(entry->cell(k, RTL), word[k]);
    return true;
}

std::vector<PairInt> CrosswordGenerator::GetIntersections(std::string_view newWord,
                                                          std::string_view boardWord) {
    std::vector<PairInt> pairs;
    for (int i = 0; i < std::ssize(newWord); ++i) {
        for (int j = 0; j < std::ssize(boardWord); ++j) {
            if (newWord[i] == boardWord[j]) pairs.push_back({j, i});
        }
    }
    return pairs;
}

bool CrosswordGenerator::CheckValidPosition(const std::string& word, bool horizontal,
                                            Position position) const {
    const CrossedWord candidate{position, word, horizontal};
    const auto taken = [this](Position cell) { return boardLetters.contains(cell); };
    // The cells just before and after the word must be empty, or it would read on into its
    // neighbour, as "CAT" into "CATS".
    if (taken(candidate.cell(-1, RTL)) || taken(candidate.cell(candidate.length(), RTL))) return false;

    for (int k = 0; k < candidate.length(); ++k) {
        const auto [x, y] = candidate.cell(k, RTL);
        if (const auto crossing = boardLetters.find({x, y}); crossing != boardLetters.end()) {
            if (crossing->second != word[k]) return false;
            continue;
        }
        // Only a newly filled cell must have free sides. A crossing cell was passed above, since
        // the word it crosses occupies its neighbours.
        const bool crowded =
            horizontal ? taken({x, y - 1}) || taken({x, y + 1}) : taken({x - 1, y}) || taken({x + 1, y});
        if (crowded) return false;
    }
    return true;
}

int CrosswordGenerator::GetScore(const std::string& word, bool horizontal, Position position) const {
    Extent columns, rows;
    const auto cover = [&](const CrossedWord& entry) {
        // One past the last letter, so that size() is a count: three letters from x = 0 cover 0 to
        // 3.
        const Position end = entry.cell(entry.length(), RTL);
        if (entry.horizontal) {
            columns.cover(entry.position.x, end.x);
        } else {
            rows.cover(entry.position.y, end.y);
        }
    };
    cover({position, word, horizontal});
    std::ranges::for_each(crossedWords, cover);

    const int width = columns.size();
    const int height = rows.size();
    // Tall boards cost more than wide ones: 5 wide by 7 high scores 19, but 7 by 5 scores 12. A
    // surplus of 5 or more is charged again: 9 by 3 scores 12 + 7 = 19.
    if (height > width) return 2 * height + kTallPenalty;
    const int surplus = width - height;
    return width + height + (surplus >= kTooWideBy ? surplus + 1 : 0);
}

}  // namespace hm::crossword
