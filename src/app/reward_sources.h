// The table of what each game gives for a rewarded ad.
#pragma once

namespace hm::app {

void addRewardSources();

}  // namespace hm::app
