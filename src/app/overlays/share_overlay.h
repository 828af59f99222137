// The desktop's share sheet: it shows the picture and the text, and offers to copy the one or open the other.
#pragma once

#include "platform/services/share_sheet.h"

namespace hm::app {

class ShareOverlay : public ShareSheet {
public:
    void share(ShareRequest request) override;
};

}  // namespace hm::app
