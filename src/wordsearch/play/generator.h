// Builds the open level's grid, afresh each time, and knows which of its words are still hidden. A level
// that cannot be built is refused, and the player is taken to the map.
#pragma once

#include "platform/core/process_state.h"
#include "platform/core/random.h"
#include "platform/ui/text.h"

namespace hm::wordsearch {

template <class List>
void Shuffle(List& list) {
    rng().shuffle(list);
}

class WordSearchGenerator : public Behaviour {
public:
    static inline Ref<WordSearchGenerator>& Instance = processState<Ref<WordSearchGenerator>>();

    // The cells "w1", "w2" ..., row by row; empty once the level is solved.
    static inline std::vector<Ref<Node>>& blockArr = processState<std::vector<Ref<Node>>>();

    void GenerateGrid();

    std::vector<std::string> queArr;  // the words still hidden, in the order in which they are hinted
    std::vector<Ref<Text>> blockLabelList;
    int row = 0, column = 0;

    // After GameManager, which settles the level and shows its verse.
    int order() const override { return 10; }
    void onCreate() override;
    void onStart() override { GenerateGrid(); }
};

}  // namespace hm::wordsearch
