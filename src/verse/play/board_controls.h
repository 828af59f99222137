// The board's scene controller: it holds the screen's objects and runs its hint, shuffle and back buttons.
// The level list carries one too, with no objects, for the sake of its back action.
#pragma once

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hm::verse {

class MainGamePlayController : public Behaviour {
public:
    static inline auto& MainInstance = processState<Ref<MainGamePlayController>>();
    static inline bool& HintRewardAds = processState<bool>(false);  // a hint is waiting for its ad

    Ref<Text> QuoteText, WriterNameText, LevelNumber, mainText;
    Ref<Button> Hint, BackTOLevel, Shuffle, AskFriend;
    Ref<Node> Particles_Effects, mainTextGO;
    Ref<Image> mainBg;

    void hint();
    static void hint_afterAds();
    void showHintCount();

    // The two ends of an offer of a hint for an ad.
    static void RewardedAdSuccessfulHint();
    static void cancelHintOffer();

    void Fn_Shuffle();

    void BackToLevel();
    void backLevelCom() { BackToLevel(); }
    void BackToCatFromSubCat();

    void NoInternetConnection_close();

    void onCreate() override { MainInstance = this; }

private:
    bool backBool = false;
};

}  // namespace hm::verse
