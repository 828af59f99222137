// What the crossword's journeys share.
#pragma once

#include "platform/services/settings.h"
#include "tests/journeys/crossword/player.h"

namespace hm::test {

// The whole game, on the board of the level after those completed.
struct CrosswordJourney : PlayerJourney, CrosswordPlayer {
    explicit CrosswordJourney(StageOptions options)
        : PlayerJourney(std::move(options)), CrosswordPlayer(static_cast<Journey&>(*this)) {
        enter();
    }
    explicit CrosswordJourney(int completed) : CrosswordJourney(afterCrosswordLevels(completed)) {}

    // Waits until whatever that opens or closes has come to rest.
    void press(std::string_view name) {
        tap(name);
        wait(0.4);
    }

    // The values that an analytics event has been sent with.
    std::vector<std::string> sent(std::string_view name) {
        std::vector<std::string> values;
        for (const Event& event : events().ofKind("analytics"))
            if (event.name == name) values.push_back(event.details.at("value"));
        return values;
    }
};

inline int stored(std::string_view key) {
    return settings().getInt(key, -1);
}

}  // namespace hm::test
