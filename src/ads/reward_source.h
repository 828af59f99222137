// What a game offers in return for a rewarded ad. The game writes the tag into
// AdNetworkHandler::RewardVideoFrom before it opens the prompt; app/reward_sources.cpp holds the table.
#pragma once

#include <functional>
#include <string>

namespace hm {

// Any of the calls may be left out. The screen that made the offer may have closed by the time they come.
struct RewardSource {
    std::string tag;
    std::function<void()> onDisplay;  // just before the ad is shown
    std::function<void()> onGrant;    // the ad has closed with its reward earned
    std::function<void()> onCancel;   // declined, closed early, or no ad to show
};

}  // namespace hm
