// What the word search's journeys start from, and how they read what was reported.
#pragma once

#include <gmock/gmock.h>

#include "platform/services/settings.h"
#include "tests/journeys/wordsearch/player.h"

namespace hm::test {

// A player whose first unsolved level is `level`.
inline StageOptions atLevel(int level, StageOptions options = {}) {
    options.prepare = [level] {
        settings().setInt("GlimfoldCurrentLevel", level);
        settings().setInt("Unlocked_Levels", level);
    };
    return options;
}

struct OnBoard : PlayerJourney {
    explicit OnBoard(int level, StageOptions options = {})
        : PlayerJourney(atLevel(level, std::move(options))) {
        player.enter();
        events().take();
    }

    WordSearchPlayer player{*this};
};

inline int stored(std::string_view key) {
    return settings().getInt(key, -1);
}

// The word search's analytics events since the last call, as "event parameter=value".
inline std::vector<std::string> takeReports(Journey& game) {
    std::vector<std::string> reports;
    for (auto& [kind, name, details] : game.events().take()) {
        if (kind == "analytics" && name.starts_with("GFD_") && details["sink"] == "first")
            reports.push_back(fmt::format("{} {}={}", name, details["parameter"], details["value"]));
    }
    return reports;
}

}  // namespace hm::test
