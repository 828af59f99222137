// The privacy controls of the crossword as a game by itself; within Hallowmere the shell has its own.
#pragma once

#include "platform/ui/button.h"

namespace hm::crossword {

class SettingScript : public Behaviour {
public:
    void Privacy_hlink();
    void Services_hlink();
};

// Continue can be pressed only while "I agree" is ticked.
class CrossWordPrivacyScript : public Behaviour {
public:
    Ref<Toggle> consentObject;
    Ref<Button> ContinueBtn;

    void ToggleHandling() { ContinueBtn->setInteractable(consentObject->isOn()); }

    void onStart() override;
};

// The choice between personalised ads and others, as a pair of toggles.
class ChnageAdsStatus : public Behaviour {
public:
    Ref<Toggle> Personlizedads, NonPersonlizedads;

    void PersonlizedadsToggleHandling();
    void NonPersonlizedadsToggleHandling();

    void onStart() override;

private:
    void show(bool personalised);
};

}  // namespace hm::crossword
