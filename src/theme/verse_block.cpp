/*
 * Keeps a verse and its reference together as one centred block. The caller sets the two texts at
 * any time, and a behaviour on their common root notices the change in its late update and places
 * both again.
 */
#include "theme/verse_block.h"

namespace hm::theme {
namespace {

constexpr float kReferenceHeight = 56;

class KeepTogether : public Behaviour {
public:
    KeepTogether(Text& verse, Text& reference) : verse_(verse), reference_(reference) {}

    // After the screen's own behaviours, which set the text.
    int order() const override { return 1000; }
    void onStart() override { arrange(); }
    void onLateUpdate() override { arrange(); }

private:
    void arrange() {
        const Vec2 room = node().size();
        // Measuring is skipped until the verse, its size or the room changes. The reference is not
        // compared, because its strip has a fixed height.
        if (measured_ == std::tie(verse_->text, verse_->style.size, room)) return;
        measured_ = {verse_->text, verse_->style.size, room};

        // In a room 600 high, a verse of 200 starts at 172 with its reference at 372; one that
        // wants 900 gets 544 and starts at 0.
        const float height = std::min(verse_->preferredHeight(), room.y - kReferenceHeight);
        const float top = (room.y - height - kReferenceHeight) / 2;
        verse_->node().bandAtTop(top, height);
        reference_->node().bandAtTop(top + height, kReferenceHeight);
    }

    Ref<Text> verse_, reference_;
    std::tuple<std::string, float, Vec2> measured_{"", 0, Vec2(0)};
};

}  // namespace

VerseBlock verseBlock(Node& parent, std::string verseName, std::string referenceName, float size,
                      Color color) {
    Node& root = parent.addChild("Verse").fill();
    Text& verse = label(root, std::move(verseName), "", scripture(size, color));
    Text& source = label(root, std::move(referenceName), "", reference(30, color));
    root.add<KeepTogether>(verse, source);
    return {root, verse, source};
}

}  // namespace hm::theme
