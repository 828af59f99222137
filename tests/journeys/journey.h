// The whole game on a fresh profile, for a test to play as a person would, and the steps that every game's
// journeys share. A step that cannot be taken throws std::runtime_error.
#pragma once

#include "tests/stage/test_stage.h"

namespace hm::test {

class Journey : public TestStage {
public:
    explicit Journey(StageOptions options = {});

    // From the home screen, through the first-run panel if it is due, to game selection with the ads loaded.
    // Store a player's progress with `options.prepare`.
    void reachGameSelection();

    // Until that scene is open and the transition is over.
    void waitForScene(std::string_view name);

    // Closes a full-screen ad and the rate dialog, if they are up. True when something was closed.
    bool closeInterruptions();

    // Waits for the watch-an-ad prompt, answers it, and waits until it has gone.
    void answerPrompt(bool yes);

    // Accepts the prompt, watches the ad to its reward and closes it; the reward has then been granted.
    void watchRewardedAd();

    // Like waitUntil, but throws, naming `what`, if it never comes.
    void await(std::string_view what, const std::function<bool()>& condition, double limit = 10);
};

// A journey that begins on the game-selection screen.
class PlayerJourney : public Journey {
public:
    explicit PlayerJourney(StageOptions options = {}) : Journey(std::move(options)) { reachGameSelection(); }
};

}  // namespace hm::test
