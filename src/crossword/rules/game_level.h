// One level of the crossword as it is packaged: the wheel's letters, the words on the board and the words
// that earn a bonus. The record is a JSON object of three texts under the names of the fields below.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hm::crossword {

struct GameLevel {
    std::string word;        // the wheel, a character a letter
    std::string answers;     // joined by "|"; their order decides the board
    std::string validWords;  // the bonus words in lower case, joined by "|"

    // The wheel as it is shown: upper case, without surrounding blanks.
    std::string letters() const;

    // The two lists as they are written, without empty pieces.
    std::vector<std::string> answerList() const;
    std::vector<std::string> validWordList() const;

    bool operator==(const GameLevel&) const = default;
};

// The resource path of a level's record; levels count from 0.
std::string levelPath(int level);

// Logs what is wrong and gives nothing unless the text is a record with letters and at least one answer.
std::optional<GameLevel> parseGameLevel(std::string_view json);

std::string writeGameLevel(const GameLevel& level);

}  // namespace hm::crossword
