// One HTTP exchange through libcurl, from start to finish. It blocks, so it belongs on a background thread.
#pragma once

#include <atomic>
#include <functional>
#include <stop_token>

#include "platform/services/http.h"

namespace hm::desktop {

struct TransferLimits {
    int silentSeconds = 0;
    int64_t mostBytes = 0;

    // Measures the silence. It is read on the transfer's thread.
    std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

struct TransferProgress {
    std::atomic<int64_t> received = 0;
    std::atomic<int64_t> total = 0;
};

HttpResponse transfer(const HttpRequest& request, const TransferLimits& limits, TransferProgress& progress,
                      std::stop_token stop);

}  // namespace hm::desktop
