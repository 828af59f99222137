// The desktop's consent service. The configuration says whether consent is required at all, and can make a
// step fail; the player's answer to the form is kept with the other settings.
#pragma once

#include "platform/services/consent.h"

namespace hm::app {

class ConsentOverlay : public Consent {
public:
    void update(const ConsentParameters& parameters, Done done) override;
    void showFormIfRequired(Done done) override;
    void showPrivacyOptions(Done done) override;
    ConsentStatus status() const override;
    bool privacyOptionsRequired() const override;

private:
    bool updated_ = false;
};

}  // namespace hm::app
