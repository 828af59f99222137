// The hint button. A hint rings the first letter of a hidden word, and the button rests until that word is
// found. With no hints left it offers one for watching an ad.
#pragma once

#include "platform/core/process_state.h"
#include "platform/ui/text.h"

namespace hm::wordsearch {

class ShowHint : public Behaviour {
public:
    static constexpr std::string_view kRewardSource = "Glimfold_Hint";
    static inline Ref<ShowHint>& Instance = processState<Ref<ShowHint>>();
    static inline int& hintCount = processState<int>(0);

    enum class Picture { hint_on, hint_off, hint_Ad };

    void hintButtonClicked();
    void RewardHint();
    void changeHintSprite();

    Ref<Text> symbol;
    Ref<Text> hintText;  // on a badge
    Picture BtnImage = Picture::hint_on;

    void onStart() override;

private:
    void useHint();
    void show(Picture picture);
};

// The reward of an ad: it is stored even if the board has closed meanwhile.
void grantRewardedHint();

}  // namespace hm::wordsearch
