/*
 * Works out which circles spell a word, then glides the hand along them in an endless loop that
 * hide ends.
 */
#include "verse/play/tutorial_hand.h"

#include "platform/motion/tween.h"
#include "theme/letter_disc.h"
#include "verse/rules/verse_text.h"

namespace hm::verse {

void TutorialHand::tutoHand(std::string_view word, std::vector<Ref<Node>> circles) {
    std::vector<Ref<Node>> TweenHandList;
    for (const std::string& letter : lettersOf(word)) {
        const auto next =
            std::ranges::find(circles, letter, [](Node* circle) { return theme::discLetter(*circle).text; });
        TweenHandList.push_back(*next);
        // A circle once taken is out of the search, so in "noon" the second o finds the other o
        // circle.
        circles.erase(next);
    }

    node().setActive(true).setPosition(TweenHandList.front()->position());
    Tween round = tween::sequence(this).loop();
    // Starting from the first circle makes the first glide go nowhere, so the hand rests there for
    // one step in each round.
    Ref<Node> from = TweenHandList.front();
    for (const Ref<Node>& to : TweenHandList) {
        // The circles are looked up at each step, since a shuffle or a resize may move them.
        const auto glide = [this, from, to](float t) {
            node().setPosition(glm::mix(from->position(), to->position(), t));
        };
        round.append(tween::value(this, 0, 1, 1, glide).ease(Ease::InOutSine));
        from = to;
    }
}

void TutorialHand::hide() {
    tween::killAll(this);
    node().setActive(false);
}

}  // namespace hm::verse
