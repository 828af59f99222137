// Fetches the extra background pictures one at a time into the data folder. One that is there already is
// skipped; one that fails is left for the next start.
#pragma once

#include "platform/scene/behaviour.h"

namespace hm {

class BgDownloader : public Behaviour {
public:
    void onStart() override;
};

}  // namespace hm
