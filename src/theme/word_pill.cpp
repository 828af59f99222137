/*
 * Shows a word on a pill that follows its length. Callers only set the returned text; a behaviour
 * on the same node then adjusts the width and hides the image while the text is empty.
 */
#include "theme/word_pill.h"

namespace hm::theme {
namespace {

constexpr float kHeight = 80;

class HugText : public Behaviour {
public:
    HugText(Image& pill, Text& label, float padding) : pill_(pill), label_(label), padding_(padding) {}

    void onLateUpdate() override {
        pill_.setEnabled(!label_.text.empty());
        // The exchange stores the new text and hands back the old, so one step both tests and
        // remembers. A text 200 wide with padding 40 gives 280.
        if (std::exchange(measured_, label_.text) != label_.text)
            node().sizeDelta.x = label_.preferredWidth() + 2 * padding_;
    }

private:
    Image& pill_;
    Text& label_;
    float padding_;
    std::string measured_;
};

}  // namespace

Text& wordPill(Node& parent, std::string name, Color pill, Color ink, float padding) {
    Node& node = parent.addChild(std::move(name)).place(anchor::kCentre, {0, 0}, {2 * padding, kHeight});
    TextStyle style = bold(46, ink);
    style.wraps = false;
    style.letterSpacing = 0.16f;

    Image& image = node.add<Image>(pill, kRound);
    // Hidden from the start, so no empty pill shows before the first late update.
    image.setEnabled(false);
    Text& label = node.add<Text>("", style);
    node.add<HugText>(image, label, padding);
    return label;
}

}  // namespace hm::theme
