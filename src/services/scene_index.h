// The scenes by their place in the scene list, for TransitionManager::LoadNextScene.
#pragma once

namespace hm::scene_index {

enum : int {
    kHome,
    kVerseCategories,
    kVerseLevels,
    kVerseBoard,
    kVersePath,
    kCrosswordBoard,
    kCrosswordMap,
    kCrosswordGallery,
    kWordSearch,
    kWordSearchMap,
    kSentenceGame,
    kSentenceCategories,
    kSentenceLevels,
    kGameSelection,
};

}  // namespace hm::scene_index
