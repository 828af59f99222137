// The event hub: moments of play that anything may listen for without knowing who announces them.
#pragma once

#include <string>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/signal.h"

namespace hm {

class JobWorker : public Behaviour {
public:
    static inline Ref<JobWorker>& instance = processState<Ref<JobWorker>>();

    Signal<std::string> onEnterScene;
    Signal<> onLink2Store;
    Signal<> onDailyGiftReceived;
    Signal<> onShowBanner;
    Signal<> onCloseBanner;
    Signal<> onShowFixedBanner;
    Signal<> onShowInterstitial;

    void onCreate() override { instance = this; }
};

}  // namespace hm
