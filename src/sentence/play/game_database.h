// The verse table by key, filled the first time it is asked for. Values are split with splitQuote.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/process_state.h"
#include "sentence/rules/verse_table.h"

namespace hm::sentence {

class GameDatabase {
public:
    static inline std::shared_ptr<GameDatabase>& Instance = processState<std::shared_ptr<GameDatabase>>();
    static GameDatabase& GetInstance();

    // Only while the gameplay screen is open.
    const std::string& GetCurrentLevelData() const;
    const std::string& GetQuoteToShare(std::string_view categoryName, int levelNo) const;

    std::map<std::string, std::string> Levels;

private:
    void InitGameDatabase();
};

}  // namespace hm::sentence
