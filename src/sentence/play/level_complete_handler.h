// The panel that slides up when a verse is built. It stores the progress, and leads on to the next level,
// back to the menus, or to a picture of the verse. Its object is the backdrop, and child 0 the body.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sentence/rules/progress.h"

namespace hm::sentence {

class LevelCompleteHandler : public Behaviour {
public:
    static inline Ref<LevelCompleteHandler>& Instance = processState<Ref<LevelCompleteHandler>>();
    static inline Vec2& LevelCompleteOrigPos = processState<Vec2>();
    static constexpr int noOfVerse = kHighestCount;

    Ref<Text> heading, quoteText, authorName;
    Ref<Image> picture;

    void SetQuoteAndAuthorName(std::string_view nameOfTheCategory, int levelNumber);

    // As the last word is sent, so that a player who leaves before the panel comes keeps the level.
    void storeProgress();
    void DisplayLevelCompletePanel();

    void LoadNextLevel();
    void ReplayLevel();
    void GoHome();
    void PlayAgain();
    void ShareImageFromLevelComplete();
    void SaveImageFromLevelComplete();

    void onCreate() override { Instance = this; }
    void onStart() override;

private:
    Node& body() const { return node().child(0); }
    void advanceLevel();
    void hide();
};

}  // namespace hm::sentence
