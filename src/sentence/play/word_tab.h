// One word of the verse on a tile: an option in the tray, or an answer in the box. Child 0 is all that is
// seen of it, so the face can glide while the place to press has moved already.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sentence/rules/tab_metrics.h"

namespace hm::sentence {

class WordTab : public Button {
public:
    // The template "WordsTab".
    static WordTab& create(Node& parent, std::string word, Color color);

    const std::string& word() const { return label_->text; }
    float width() const { return node().sizeDelta.x; }
    void resize(TabMetrics metrics);

    // Moves it along its row.
    void glideTo(float x);

    // It takes no more presses, and turns into the likeness of `slot` on the way there.
    Tween flyTo(WordTab& slot, float duration);
    bool isFlying() const { return node().ignoresPointer; }

private:
    Ref<Image> face_;
    Ref<Text> label_;
    Ref<Node> reach_;  // half way to the tabs around it, so that no press falls between two small ones
};

using WordTabs = std::vector<Ref<WordTab>>;

// The middle of each tab of a row that is centred on 0, with half a gap at either end.
std::vector<float> centresInRow(std::span<const Ref<WordTab>> row, float gap);

}  // namespace hm::sentence
