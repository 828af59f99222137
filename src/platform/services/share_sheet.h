// Offers a picture and a text to other apps, and reports later what the player did.
#pragma once

#include <functional>
#include <string>

#include "platform/core/bitmap.h"

namespace hm {

enum class ShareResult { Unknown, Shared, NotShared };

inline const char* toString(ShareResult result) {
    switch (result) {
        case ShareResult::Shared: return "Shared";
        case ShareResult::NotShared: return "NotShared";
        case ShareResult::Unknown: break;
    }
    return "Unknown";
}

struct ShareRequest {
    std::string file;  // a picture in the data folder, as files() names it; or the name to give `picture`
    Bitmap picture;    // when not empty, this is what is shared
    std::string subject;
    std::string text;
    std::string targetApp;  // a package name, to offer that app alone

    // Called once, a frame or more later. The screen that asked may be gone by then.
    std::function<void(ShareResult result, const std::string& chosenApp)> onResult;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void share(ShareRequest request) = 0;
};

ShareSheet& shareSheet();

}  // namespace hm
