// One HTTP exchange through libcurl, from start to finish. It blocks, so it belongs on a background thread.
#pragma once

#include <atomic>
#include <stop_token>

#include "platform/services/http.h"

namespace hm::desktop {

struct TransferLimits {
    int silentSeconds = 0;
    int64_t mostBytes = 0;
};

struct TransferProgress {
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> total = 0;
};

HttpResponse transfer(const HttpRequest& request, TransferLimits limits, TransferProgress& progress,
                      std::stop_token stop);

}  // namespace hm::desktop
