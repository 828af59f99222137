// Lays a level's answers out as a crossword: the longest first, then each further word across one already
// placed, wherever that keeps the board widest and most compact.
//
//     auto entries = CrosswordGenerator{.words = level.answerList(), .RTL = false}.Generate();
//
// Levels store no layout, and saved progress is a flag for each cell of each entry. The same answers must
// therefore give the same board for ever: the order of trial and the breaking of ties are a stored format.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "crossword/rules/crossed_word.h"

namespace hm::crossword {

// A letter that two words share.
struct PairInt {
    int Value1 = 0;  // its index in the placed word
    int Value2 = 0;  // its index in the new word

    bool operator==(const PairInt&) const = default;
};

// Good for one board: make a new generator for the next.
struct CrosswordGenerator {
    void SetWords(std::vector<std::string> answers) { words = std::move(answers); }

    // The entries in the order they were placed. A word that fits nowhere is left out, and a word listed
    // twice is placed once.
    std::vector<CrossedWord> Generate();

    // The first word from `getIndex` on that is not on the board yet.
    std::optional<std::string> GetNewWord() const;
    bool InsertWordToBoard(const std::string& word);
    static std::vector<PairInt> GetIntersections(std::string_view newWord, std::string_view boardWord);
    bool CheckValidPosition(const std::string& word, bool horizontal, Position position) const;

    // How unwieldy the board would be with this word on it; lower is better.
    int GetScore(const std::string& word, bool horizontal, Position position) const;

    std::vector<std::string> words;
    bool RTL = false;

    std::vector<std::string> boardWords;
    std::vector<CrossedWord> crossedWords;
    std::map<Position, char> boardLetters;
    int getIndex = 0;
};

}  // namespace hm::crossword
