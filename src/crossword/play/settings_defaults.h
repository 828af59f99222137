// Gives the crossword's stored keys their first values. It acts when it is created, so before any start step
// reads them.
#pragma once

#include "crossword/rules/prefs.h"
#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"

namespace hm::crossword {

class MySettingsDefaults : public Behaviour {
public:
    static inline std::string& rewaredAdsPlayBy = processState<std::string>();

    void onCreate() override { Prefs::WriteDefaults(); }
};

}  // namespace hm::crossword
