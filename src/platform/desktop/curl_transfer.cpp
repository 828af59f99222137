/*
 * Carries one request through libcurl on the calling thread and turns the outcome into an
 * HttpResponse. transfer checks the address and the library, describe sets the options, and
 * perform drives the exchange while receive gathers the body and publishes progress. A stop
 * request, a silent server or an oversized answer ends the exchange early, and each comes back as
 * a response with an error.
 */
#include "platform/desktop/curl_transfer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/desktop/curl_library.h"
#include "platform/services/device.h"

namespace hm::desktop {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kSilencesInLongestTransfer = 20;  // ends a server that drips a byte now and then
constexpr int kPollMilliseconds = 250;

// What receive needs, handed through libcurl as an untyped pointer. It must outlast perform, so
// transfer keeps it on its own stack.
struct Download {
    const CurlLibrary& curl;
    CURL* easy;
    int64_t mostBytes;
    TransferProgress& progress;
    std::string body;
};

size_t receive(char* bytes, size_t, size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    // Any return other than `count` makes libcurl fail with CURLE_WRITE_ERROR, which transfer
    // reports as too large an answer.
    if (std::ssize(download.body) + static_cast<int64_t>(count) > download.mostBytes) return 0;
    download.body.append(bytes, count);

    curl_off_t total = 0;
    download.curl.getInfo(download.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // libcurl gives -1 when the length is unknown; readers of the progress see 0.
    download.progress.total = std::max<curl_off_t>(total, 0);
    download.progress.received = std::ssize(download.body);
    return count;
}

bool isOnThisMachine(const std::string& address) {
    // Dereferenced without a test, so this may run only after transfer has checked the address.
    const std::string host = parseUrl(address)->host;
    // Drops the port, so "localhost:8080" compares as "localhost".
    const std::string name = host.substr(0, host.find(':'));
    return name == "127.0.0.1" || name == "localhost";
}

// Certificates and host names are verified because that is libcurl's default.
void describe(const CurlLibrary& curl, CURL* easy, const HttpRequest& request, const TransferLimits& limits) {
    const long silence = limits.silentSeconds;
    curl.setOption(easy, CURLOPT_URL, request.url.c_str());
    curl.setOption(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl.setOption(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl.setOption(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.setOption(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl.setOption(easy, CURLOPT_USERAGENT, fmt::format("Hallowmere/{}", appVersion()).c_str());
    curl.setOption(easy, CURLOPT_CONNECTTIMEOUT, silence);
    // A silence limit of 30 seconds gives the whole transfer 30 * 20 = 600.
    curl.setOption(easy, CURLOPT_TIMEOUT, silence * kSilencesInLongestTransfer);
    curl.setOption(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.mostBytes));
    // Keeps libcurl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl.setOption(easy, CURLOPT_NOSIGNAL, 1L);
    curl.setOption(easy, CURLOPT_QUICK_EXIT, 1L);  // quitting does not wait for a slow name lookup
    if (isOnThisMachine(request.url)) curl.setOption(easy, CURLOPT_PROXY, "");
    // The encoded form is a temporary, so libcurl must copy it; CURLOPT_POSTFIELDS would keep only
    // the pointer. Setting it also makes the request a POST.
    if (!request.form.empty()) curl.setOption(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(request.form).c_str());
}

// The multi interface, because its wait can be broken the moment the call is cancelled. Silence is timed
// here, since libcurl's low-speed limit works on an average and so ends a stall several seconds late.
CURLcode perform(const Download& download, const TransferLimits& limits, const std::stop_token& stop) {
    const CurlLibrary& curl = download.curl;
    CURL* easy = download.easy;
    const std::unique_ptr<CURLM, decltype(curl.multiCleanup)> multi(curl.multiInit(), curl.multiCleanup);
    if (!multi) return CURLE_OUT_OF_MEMORY;
    // Declared after `multi`, so it is unregistered before the handle is cleaned up and a late
    // stop cannot wake a freed handle.
    const std::stop_callback wake(stop, [&] { curl.wakeUp(multi.get()); });

    curl.addHandle(multi.get(), easy);
    int running = 0;
    size_t heard = 0;
    auto lastHeardAt = limits.now();
    // Stands when the loop ends on a stop request or a failed perform; silence replaces it below.
    CURLcode whyUnfinished = CURLE_ABORTED_BY_CALLBACK;
    while (!stop.stop_requested() && curl.perform(multi.get(), &running) == CURLM_OK && running > 0) {
        // Only growth of the body counts as a sign of life, so a server that is slow to send its
        // first byte also runs into the limit.
        if (heard != download.body.size()) {
            heard = download.body.size();
            lastHeardAt = limits.now();
        } else if (limits.now() - lastHeardAt >= std::chrono::seconds(limits.silentSeconds)) {
            whyUnfinished = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        // Returns early on traffic or wakeUp. The time limit makes the loop look at the clock even
        // when nothing arrives.
        curl.poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    // There is a message only if the transfer ended by itself, and its result then wins over
    // whyUnfinished.
    const CURLMsg* ending = curl.readInfo(multi.get(), &queued);
    const CURLcode result = ending ? ending->data.result : whyUnfinished;
    // The easy handle outlives this function, so it has to leave `multi` before that is cleaned
    // up.
    curl.removeHandle(multi.get(), easy);
    return result;
}

}  // namespace

HttpResponse transfer(const HttpRequest& request, const TransferLimits& limits, TransferProgress& progress,
                      std::stop_token stop) {
    if (!isWebAddress(request.url)) return {.error = "not an http or https address"};
    if (!curlLibrary()) return {.error = "libcurl could not be loaded"};
    const CurlLibrary& curl = *curlLibrary();
    const std::unique_ptr<CURL, decltype(curl.easyCleanup)> easy(curl.easyInit(), curl.easyCleanup);
    if (!easy) return {.error = curl.errorText(CURLE_FAILED_INIT)};

    Download download{curl, easy.get(), limits.mostBytes, progress};
    describe(curl, easy.get(), request, limits);
    curl.setOption(easy.get(), CURLOPT_WRITEFUNCTION, receive);
    curl.setOption(easy.get(), CURLOPT_WRITEDATA, &download);
    const CURLcode result = perform(download, limits, stop);

    // Stays 0 when no answer came, as after a failed connection.
    long code = 0;
    curl.getInfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
        return {.status = status, .error = "the answer is too large"};
    }
    if (result != CURLE_OK) return {.status = status, .error = curl.errorText(result)};
    const bool ok = status >= 200 && status <= 299;
    // A status such as 404 is not ok but keeps its body, so the caller can still read what the
    // server said.
    return {ok, status, std::move(download.body), ok ? "" : fmt::format("HTTP status {}", status)};
}

}  // namespace hm::desktop
