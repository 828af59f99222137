// The figures and ids that tune a game built on the toolkit. The game fills them in when it builds its scene.
#pragma once

#include <string>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm {

struct AdUnitIds {
    std::string androidBanner, iosBanner;
    std::string androidInterstitial, iosInterstitial;
    std::string androidRewarded, iosRewarded;
};

struct GameConfig {
    AdUnitIds adUnitIds;
    int adPeriod = 0;
    int rewardedVideoPeriod = 0;
    int rewardedVideoAmount = 0;
    std::string androidPackageID;
    std::string iosAppID;
    std::string macAppID;
    std::string facebookPageID;
    int hintCost = 0;
    int pickBoxCost = 0;
    int extraWordTarget = 0;  // bonus words for each claim
    int extraWordAward = 0;   // coins
    bool isRightToLeftLanguage = false;
};

class ConfigController : public Behaviour {
public:
    explicit ConfigController(GameConfig config = {}) : config(std::move(config)) {}

    static inline Ref<ConfigController>& instance = processState<Ref<ConfigController>>();
    static constexpr std::string_view KeyPref = "game_config";

    // A blank one while there is no controller, as in the last frames of a screen that has removed it.
    static const GameConfig& Config() {
        static const GameConfig blank;
        return instance ? instance->config : blank;
    }

    GameConfig config;

    void onCreate() override { instance = this; }
};

}  // namespace hm
