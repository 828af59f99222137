/*
 * Builds a word's tile and moves it. The root holds the place and size, the face the look, and a
 * clear node the area to press. resize must run before width() is of use, as it sets the size that
 * centresInRow and flyTo read.
 */
#include "sentence/play/word_tab.h"

#include "theme/type.h"

namespace hm::sentence {
namespace {

constexpr float kTabScale = 1.1f;
constexpr float kCornerShare = 0.22f;  // of the height
constexpr float kGlideTime = 0.14f;
constexpr Shadow kTabShadow{.blur = 11, .drop = 6, .color = theme::kShadow.color};

}  // namespace

WordTab& WordTab::create(Node& parent, std::string word, Color color) {
    Node& root = parent.addChild("WordsTab").restAt(kTabScale);
    Node& face = root.addChild("Text").fill();
    WordTab& tab = root.add<WordTab>();
    tab.face_ = face.add<Image>(color);
    tab.face_->shadow = kTabShadow;
    tab.label_ = face.add<Text>(std::move(word), theme::scripture(0));
    tab.label_->style.wraps = false;
    tab.reach_ = root.addChild("Reach");
    tab.reach_->add<Image>(kClear).blocksPointer = true;
    return tab;
}

void WordTab::resize(TabMetrics metrics) {
    // The font size goes in first, since the preferred width depends on it.
    label_->style.size = metrics.fontSize();
    node().sizeDelta = metrics.sizeFor(label_->preferredWidth());
    face_->corners = metrics.height() * kCornerShare;
    reach_->fill(Insets::all(-metrics.gap() / 2));
}

void WordTab::glideTo(float x) {
    Node& face = face_->node();
    // From 40 to 100 the root jumps and the face gets an offset of -60, which then glides to 0.
    // Adding to it keeps what is left of an earlier glide.
    face.anchoredPosition.x += std::exchange(node().anchoredPosition.x, x) - x;
    tween::killAll(face);
    tween::moveAnchoredTo(face, {0, 0}, kGlideTime);
}

// The slot is looked at afresh each frame, because the window may change shape during the flight.
Tween WordTab::flyTo(WordTab& slot, float duration) {
    // This also marks the tab as flying, which isFlying reads.
    node().ignoresPointer = true;
    node().sortingOrder = theme::layer::kLetters;
    const auto fly = [this, slot = Ref(slot), from = node().position(), color = face_->color](float t) {
        if (!slot) return;
        node().setPosition(glm::mix(from, slot->node().position(), t));
        // A tab 120 wide bound for a slot of 90 ends at 1.1 * 0.75 = 0.825.
        node().scale = Vec3(kTabScale * glm::mix(1.f, slot->width() / width(), t));
        face_->color = color.toward(slot->face_->color, t);
    };
    return tween::value(this, 0, 1, duration, fly);
}

std::vector<float> centresInRow(std::span<const Ref<WordTab>> row, float gap) {
    std::vector<float> centres;
    float used = 0;
    for (const auto& tab : row) {
        // Widths 100 and 60 with a gap of 10 give 55 and 145, and less half of 180 they become -35
        // and 55.
        centres.push_back(used + (tab->width() + gap) / 2);
        used += tab->width() + gap;
    }
    for (float& centre : centres) centre -= used / 2;
    return centres;
}

}  // namespace hm::sentence
