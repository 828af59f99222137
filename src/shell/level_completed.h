// How far the player has come in each game, as the game-selection screen shows it.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hm {

class LevelCompleted : public Behaviour {
public:
    struct Display {
        Ref<Text> label;
        Ref<Image> bar;

        void show(int done, int total) const;
    };

    static inline Ref<LevelCompleted>& Instance = processState<Ref<LevelCompleted>>();

    Display Cat_Completed, Path_Completed, Crossword_Completed, Glimfold_Completed, Strandory_Completed;

    void SetCompletedLevels();
    static int GetQTNLevelsCompletedCount();

    void onCreate() override;
};

}  // namespace hm
