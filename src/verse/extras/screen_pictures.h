// Button actions that take a picture of the whole screen. No shipped screen binds them.
#pragma once

#include "platform/scene/behaviour.h"

namespace hm::verse {

class SaveQuoteImage : public Behaviour {
public:
    void SaveQuote() { run(save()); }

private:
    Routine save();
};

// Shares through an intent of the activity, not through the share sheet.
class share : public Behaviour {
public:
    void takeScreenShotAndShare() { run(send()); }

private:
    Routine send();
};

}  // namespace hm::verse
