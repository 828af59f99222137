// The letter wheel. It stands a level's letters in a circle, in an order that is stored with the level, and
// shuffles them on request.
#pragma once

#include "crossword/play/text_preview.h"
#include "crossword/rules/game_level.h"
#include "crossword/rules/wheel_order.h"

namespace hm::crossword {

struct PanSetting {
    float scale = 1;         // of the wheel's picture
    float letterRadius = 0;  // from the centre to each letter
    float letterScale = 1;
};

class Pan : public Behaviour {
public:
    static inline Ref<Pan>& instance = processState<Ref<Pan>>();

    Ref<Node> centerPoint;  // the parent of the letters
    Ref<Node> imageTr;
    Ref<TextPreview> textPreview;
    std::vector<PanSetting> panSettings;  // for one letter, two, and so on; the last serves for any more

    int level = 0;
    GameLevel gameLevel;
    PanSetting panSetting;
    int numLetters = 0;
    std::string panWord;  // the letters slot by slot
    WheelOrder indexes;
    std::vector<Vec2> letterLocalPositions;  // of the slots
    std::vector<Ref<Node>> letterTexts;      // "Letter_1" onward, as they stand in the level's word

    void Load(const GameLevel& record);
    void Shuffle();
    void GetPanWord();
    void GetShuffeWord();

    // The slots in the world. They move when the window is resized, so ask each time.
    std::vector<Vec2> letterPositions() const;
    Node& letterIn(int slot) const { return *letterTexts.at(indexes.at(slot)); }

    void onCreate() override { instance = this; }
    void onStart() override;
};

}  // namespace hm::crossword
