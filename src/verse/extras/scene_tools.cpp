/*
 * Sets up verse objects straight from code: letter discs on a ring, numbers on level buttons, and
 * the colour of the swipe line.
 */
#include "verse/extras/scene_tools.h"

#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "platform/scene/world.h"
#include "theme/letter_disc.h"
#include "verse/rules/ring.h"
#include "verse/rules/verse_text.h"

namespace hm::verse {

void SetBlocks::onStart() {
    constexpr int kMostLetters = 6;
    auto letters = lettersOf(toUpper(word_));
    const int count = static_cast<int>(letters.size());
    // A word with more than six letters, or of a length that has no layout, puts out no discs at
    // all.
    if (count > kMostLetters || layoutsFor(count).empty()) return;

    const auto anchors = anchorsOf(rng().pick(layoutsFor(count)));
    // Letters and anchors are paired by index below, so shuffling the letters alone is enough to
    // mix the ring.
    rng().shuffle(letters);
    for (int i = 0; i < count; ++i)
        theme::letterDisc(node(), fmt::format("BLOCK_{}", i + 1), letters[i], circleDiameter(count))
            .anchoredPosition = anchorPosition(anchors[i]);
}

void set_Button::onStart() {
    // Buttons that are not in the scene are skipped, so a shorter list works too.
    for (int level = 1; level <= 50; ++level)
        if (const Node* button = world().find(fmt::format("lvl_{}", level)))
            button->getBelow<Text>()->text = std::to_string(level);
}

void setLineColor(CLineManager& line, std::string_view name) {
    line.node().get<Line>()->color = Color::hex(name == "red"     ? 0xfa4b4b
                                                : name == "green" ? 0x44ff41
                                                                  : 0xfffc9c);
}

void clearLine(CLineManager& line) {
    line.CLineFinish();
    line.ResetCLine();
    // The colour follows 0.02 seconds after the two calls above, so one set in between is
    // overwritten by yellow.
    line.after(0.02, [&line] { setLineColor(line, "yellow"); });
}

}  // namespace hm::verse
