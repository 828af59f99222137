/*
 * Turns lines of level text into crossword levels, and refuses a line that breaks a rule. Each
 * line goes through readAnswers, then checkAnswers, and is then compared with the wheels before
 * it, so the order of the lines matters. The wheel is itself an answer and is kept first in the
 * list, where the later steps look for it with front(). Bonus words are worked out last, from
 * answers that have passed.
 */
#include "tools/content/crossword/level_list.h"

#include <algorithm>
#include <map>

#include "platform/core/strings.h"
#include "toolkit/utils/text_lists.h"
#include "tools/content/crossword/board_check.h"

namespace hm::content {
namespace {

constexpr size_t kShortestWord = 3;
constexpr size_t kLargestWheel = 7;
constexpr size_t kFewestAnswers = 2;
// Both limits count the wheel, so a line lists from one to ten words after the colon.
constexpr size_t kMostAnswers = 11;

using Words = std::vector<std::string>;

// "STONE: TONE NOTE" gives STONE, TONE, NOTE.
Words readAnswers(const ContentLine& line) {
    const Words halves = split(line.text, ':');
    // The next step reads halves[1], so it relies on fail not returning.
    if (halves.size() != 2) line.fail("expected \"WHEEL: ANSWER ANSWER ...\"");
    Words answers = split(halves[1], ' ');
    // The space after the colon, or two spaces together, leaves empty pieces.
    std::erase(answers, "");
    answers.emplace(answers.begin(), trim(halves[0]));
    if (answers.size() < kFewestAnswers || answers.size() > kMostAnswers) {
        line.fail(fmt::format("a level has {} to {} answers", kFewestAnswers, kMostAnswers));
    }
    return answers;
}

void checkAnswers(const ContentLine& line, const Words& answers, const Vocabulary& vocabulary) {
    const std::string& wheel = answers.front();
    // The wheel is in this list too, so it must also be familiar, long enough and not blocked.
    for (const std::string& answer : answers) {
        if (answer.size() < kShortestWord) line.fail(fmt::format("\"{}\" is too short", answer));
        if (vocabulary.refuses(answer)) line.fail(answer + " is a blocked word");
        if (!vocabulary.familiar.contains(answer)) line.fail(answer + " is not a familiar word in capitals");
        if (!canSpell(wheel, answer)) line.fail(fmt::format("{} cannot be spelled from {}", answer, wheel));
        // An answer counts itself once, so only a count above 1 is a repeat. Naming the wheel
        // again after the colon is one.
        if (std::ranges::count(answers, answer) > 1) line.fail(answer + " is listed twice");
    }
    if (wheel.size() > kLargestWheel) line.fail(fmt::format("a wheel has at most {} letters", kLargestWheel));
    if (!vocabulary.scripture.contains(wheel)) line.fail(wheel + " does not occur in scripture");
    if (const auto fault = boardFault(answers)) line.fail(*fault);
}

// Gathers the accepted words that the wheel can spell but the level does not ask for.
Words bonusWords(const Words& answers, const Vocabulary& vocabulary) {
    Words bonus;
    for (const std::string& word : vocabulary.accepted) {
        if (word.size() < kShortestWord || !canSpell(answers.front(), word)) continue;
        // Compared as the vocabulary writes it and put in lower case only afterwards, since the
        // answers are in capitals and would no longer match.
        if (!vocabulary.refuses(word) && std::ranges::count(answers, word) == 0)
            bonus.push_back(toLower(word));
    }
    return bonus;
}

}  // namespace

std::vector<crossword::GameLevel> buildLevels(std::span<const ContentLine> lines,
                                              const Vocabulary& vocabulary) {
    std::vector<crossword::GameLevel> levels;
    // Keyed by the sorted letters: STONE and NOTES both become ENOST, so the second is refused.
    std::map<std::string, std::string> wheelsByLetters;
    for (const ContentLine& line : lines) {
        const Words answers = readAnswers(line);
        checkAnswers(line, answers, vocabulary);

        const std::string& wheel = answers.front();
        std::string letters = wheel;
        std::ranges::sort(letters);
        if (const auto [earlier, isNew] = wheelsByLetters.try_emplace(letters, wheel); !isNew) {
            line.fail(fmt::format("{} has the same letters as {}", wheel, earlier->second));
        }
        // Wheels may keep their length or grow from line to line. The first line has none to
        // compare with.
        if (!levels.empty() && wheel.size() < levels.back().word.size()) {
            line.fail(wheel + " is shorter than the wheel before it");
        }
        levels.push_back(
            {.word = wheel,
             .answers = CUtils::BuildStringFromCollection(answers, '|'),
             .validWords = CUtils::BuildStringFromCollection(bonusWords(answers, vocabulary), '|')});
    }
    return levels;
}

}  // namespace hm::content
