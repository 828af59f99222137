// The desktop's HTTP client. The game makes few requests, so each one simply gets a thread of its own.
#pragma once

#include "platform/desktop/curl_transfer.h"

namespace hm::desktop {

std::unique_ptr<Http> makeCurlHttp(TransferLimits limits);

}  // namespace hm::desktop
