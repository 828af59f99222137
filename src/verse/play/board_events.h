// The analytics events of the verse board, each about the level that the hand-off fields name.
#pragma once

#include <string_view>

namespace hm::verse::events {

void LevelOpenFlurry();
void Unique_LevelOpenFlurry();
void levelCompleted();
void hintUsed(int word);
void shuffled();
void wentBack();

// For pictures and rewarded ads, whose events share one form: "Image shared", "Reward Ad Completed".
void logWithMode(std::string_view event);

}  // namespace hm::verse::events
