/*
 * Plays a board from what the nodes on it show. hiddenWords() takes the underlined words from the
 * verse, locate() turns each into a path of cell centres, and solve() drags along those paths
 * until the victory card accepts presses. enter() and next() both end in settleOnBoard(), which
 * closes interruptions one per frame until none is left.
 */
#include "tests/journeys/wordsearch/player.h"

#include "platform/core/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace hm::test {

void WordSearchPlayer::settleOnBoard() {
    journey_.waitForScene("WordSearch");
    while (journey_.closeInterruptions()) journey_.frame();
}

void WordSearchPlayer::enter() {
    journey_.tap("Play_WordSearch");
    settleOnBoard();
}

int WordSearchPlayer::level() const {
    return parseInt(split(textOf("LevelNumber"), ' ').back()).value();
}

std::vector<std::string> WordSearchPlayer::hiddenWords() const {
    constexpr std::string_view kUnderline = "u>";
    std::vector<std::string> words;
    // Splitting "<u>day</u>" at '<' gives "u>day" and "/u>", so only the opening tag's piece
    // passes the prefix check. A word underlined twice is listed once.
    for (const std::string& piece : split(textOf("verseText_main"), '<')) {
        if (!piece.starts_with(kUnderline)) continue;
        const std::string word = toUpper(piece.substr(kUnderline.size()));
        if (std::ranges::count(words, word) == 0) words.push_back(word);
    }
    return words;
}

std::vector<Vec2> WordSearchPlayer::locate(std::string_view word) const {
    const auto cells = object("BlocksContainer").children();
    // The cells are taken as a square stored row by row: 64 cells give a side of 8, and cell 10 is
    // x 2, y 1.
    const int side = static_cast<int>(std::lround(std::sqrt(cells.size())));
    const auto follow = [&](int x, int y, int right, int down) {
        std::vector<Vec2> path;
        for (char letter : word) {
            // Checked before indexing, or a path leaving the right edge would go on in the next
            // row.
            if (x < 0 || y < 0 || x >= side || y >= side) break;
            const Node& cell = *cells[y * side + x];
            if (cell.getBelow<Text>()->text != std::string(1, letter)) break;
            path.push_back(centreOf(cell));
            x += right;
            y += down;
        }
        return path;
    };
    for (int start = 0; start < side * side; ++start) {
        for (int right : {1, 0, -1}) {
            for (int down : {0, 1, -1}) {
                const auto path = follow(start % side, start / side, right, down);
                // Standing still is no direction: without this check "AA" would match a single A
                // twice.
                if ((right != 0 || down != 0) && path.size() == word.size()) return path;
            }
        }
    }
    throw std::runtime_error(fmt::format("{} is not in the grid of level {}", word, level()));
}

void WordSearchPlayer::solve() {
    for (const std::string& word : hiddenWords()) find(word);
    journey_.await("the victory card",
                   [] { return isShown("ShareBtn") && object("ShareBtn").get<Button>()->accepts(); });
}

void WordSearchPlayer::next() {
    // Held before the tap, since the next board has the same scene name; the reference turns empty
    // once the old card is destroyed.
    const Ref<Node> card = object("VictoryCard");
    journey_.tap("NextBtn");
    journey_.await("the next level", [&card] { return !card; });
    settleOnBoard();
}

}  // namespace hm::test
