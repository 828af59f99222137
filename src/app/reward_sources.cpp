#include "app/reward_sources.h"

#include "ads/ad_network_handler.h"
#include "crossword/play/reward_sources.h"
#include "sentence/play/game_handler.h"
#include "verse/reward_sources.h"
#include "wordsearch/play/show_hint.h"

namespace hm::app {

// A row is {.tag, .onDisplay, .onGrant, .onCancel}; each call checks that its screen is still open.
void addRewardSources() {
    AdNetworkHandler::rewardSources = {
        verse::categoryReward(),
        verse::hintReward(verse::kCategoryHintReward),
        verse::hintReward(verse::kPathHintReward),
        verse::pathReward(),

        crossword::refillReward(crossword::kHints),
        crossword::refillReward(crossword::kTapsToReveal),

        // The word search.
        {.tag = std::string(wordsearch::ShowHint::kRewardSource), .onGrant = wordsearch::grantRewardedHint},

        // The sentence builder.
        {.tag = std::string(sentence::GameHandler::kRewardTag),
         .onGrant = sentence::GameHandler::OnWatchAdForHintsCompleted},
    };
}

}  // namespace hm::app
