// What the verse game offers in return for a rewarded ad.
#pragma once

#include "ads/reward_source.h"

namespace hm::verse {

constexpr const char* kCategoryReward = "Orvella_Category";
constexpr const char* kCategoryHintReward = "Orvella_Cat_Hint";
constexpr const char* kPathHintReward = "Orvella_path_Hint";
constexpr const char* kPathReward = "Orvella_path";

RewardSource categoryReward();
RewardSource hintReward(std::string tag);
RewardSource pathReward();

}  // namespace hm::verse
