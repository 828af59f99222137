// The level file in memory. It is read when the first screen that needs it opens, and kept for the rest of
// the run; entry k of each list belongs to level k + 1.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"
#include "wordsearch/rules/level_file.h"

namespace hm::wordsearch {

class ReadXml : public Behaviour {
public:
    using List = std::vector<std::string>;
    static inline List& wordsList = processState<List>();
    static inline List& gridSizeList = processState<List>();
    static inline List& verseList = processState<List>();
    static inline List& authorList = processState<List>();
    static inline bool& doneReading = processState<bool>(false);

    static int levelCount() { return static_cast<int>(wordsList.size()); }

    // Nothing, and a line in the log, for a level that is malformed or not in the file.
    static std::optional<Level> level(int number);

    std::string xmlFile{kLevelFilePath};  // a resource path

    void onCreate() override;
};

// Fills the lists from the text of a level file, in place of what they held.
void loadLevels(std::string_view xml);

}  // namespace hm::wordsearch
