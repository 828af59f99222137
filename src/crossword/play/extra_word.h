// Bonus words on the board screen. A new one flies to the bonus button and is counted; one that this level
// has already had gets a short message. A light stays on behind the button while there are coins to claim.
#pragma once

#include "platform/core/process_state.h"
#include "platform/scene/node.h"

namespace hm::crossword {

class ExtraWord : public Behaviour {
public:
    static inline Ref<ExtraWord>& instance = processState<Ref<ExtraWord>>();

    Ref<Node> existMessage;
    Ref<Node> beginPoint, endPoint;  // of the letters' flight
    Ref<Node> lightEffect;           // turns once as a word arrives
    Ref<Node> lightOpenEffect;

    int level = 0;
    std::vector<std::string> extraWords;  // found on this level, in upper case
    bool isMessageShowing = false;

    void ProcessWorld(const std::string& word);
    void AddNewExtraWord(const std::string& word);
    void UpdateUI();
    void OnClaimed() { UpdateUI(); }

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    Routine DoFlyText(std::string word);
    void OnTextMoveToComplete();
    void OnLightRotateComplete() { lightEffect->setActive(false); }

    void ShowMessage();
    void OnMessageUpdate(float alpha) { existMessage->alpha = alpha; }
    void OnMessageShowComplete();
    void OnMessageHideComplete() { isMessageShowing = false; }
};

}  // namespace hm::crossword
