// The publisher's two legal pages. A screen leaves their buttons out while there is no site.
#pragma once

#include "platform/services/config.h"
#include "platform/services/links.h"
#include "platform/services/url.h"

namespace hm {

inline bool hasSite() {
    return !config().hosts.site.empty();
}

inline void openPrivacyPolicy() {
    links().open(addressOn(config().hosts.site, "/privacy/"));
}

inline void openTermsOfService() {
    links().open(addressOn(config().hosts.site, "/termsofservice/"));
}

}  // namespace hm
