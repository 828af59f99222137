// Fits the game screen to its verse and to the window: the grid keeps its size, the verse's card takes the
// height it needs or can get, and what is left over is shared out. It also carries the garland from the foot
// of the grid to the victory card.
#pragma once

#include "platform/motion/animator.h"
#include "platform/ui/text.h"

namespace hm::wordsearch {

// On the object that holds the three, which hang from its top.
class BoardLayout : public Behaviour {
public:
    Ref<Node> verseCard, pillPlace, gridCard;
    Ref<Text> verse;

    // After the verse has been set.
    int order() const override { return 100; }
    void onStart() override { arrange(); }
    void onLateUpdate() override { arrange(); }

private:
    void arrange();

    float arrangedFor_ = 0;
};

class GarlandCarrier : public Behaviour {
public:
    GarlandCarrier(Node& from, Node& to, Animator& victory) : from_(from), to_(to), victory_(victory) {}

    int order() const override { return 101; }
    void onStart() override { onLateUpdate(); }
    void onLateUpdate() override;

private:
    Ref<Node> from_, to_;
    Ref<Animator> victory_;
};

// How far the victory's animation is through one part of its length, from 0 to 1.
inline float within(float progress, float begins, float ends) {
    return std::clamp((progress - begins) / (ends - begins), 0.f, 1.f);
}

}  // namespace hm::wordsearch
