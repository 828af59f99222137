// The start that the sentence builder's journeys share, and their questions about what has happened.
#pragma once

#include "platform/services/settings.h"
#include "tests/journeys/sentence/player.h"

namespace hm::test {

using Stored = std::initializer_list<SettingValues::value_type>;

// A player on the game-selection screen, with these settings stored.
class SentenceJourney : public PlayerJourney {
public:
    explicit SentenceJourney(Stored values = {}, Config config = {})
        : PlayerJourney({.config = std::move(config), .prepare = [values = SettingValues(values)] {
                             for (const auto& [key, value] : values) settings().set(key, value);
                         }}) {}

    SentencePlayer player{*this};

    // Taps, and lets whatever that set moving come to rest.
    void press(std::string_view name) {
        tap(name);
        wait(1);
    }

    std::vector<std::string> takeSounds() {
        auto sounds = events().names("sound");
        events().take();
        return sounds;
    }

    // The parameter and value of each such event so far, as "Hope=3".
    std::vector<std::string> reported(std::string_view eventName) {
        std::vector<std::string> found;
        for (auto& event : events().ofKind("analytics"))
            if (event.name == eventName && event.details["sink"] == "first")
                found.push_back(event.details["parameter"] + "=" + event.details["value"]);
        return found;
    }
};

inline int storedNumber(std::string_view key) {
    return settings().getInt(key, -1);
}

inline std::string storedText(std::string_view key) {
    return settings().getString(key, "absent");
}

}  // namespace hm::test
