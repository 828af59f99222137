#include "platform/desktop/curl_transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/services/device.h"

namespace hm::desktop {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kSilencesInLongestTransfer = 20;  // ends a server that drips a byte now and then
constexpr int kPollMilliseconds = 250;

struct Download {
    CURL* easy;
    int64_t mostBytes;
    TransferProgress& progress;
    std::string body;
};

size_t receive(char* bytes, size_t, size_t count, void* context) {
    auto& download = *static_cast<Download*>(context);
    if (std::ssize(download.body) + static_cast<int64_t>(count) > download.mostBytes) return 0;
    download.body.append(bytes, count);

    curl_off_t total = 0;
    curl_easy_getinfo(download.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    download.progress.total = std::max<curl_off_t>(total, 0);
    download.progress.received = std::ssize(download.body);
    return count;
}

bool isOnThisMachine(const std::string& address) {
    const std::string host = parseUrl(address)->host;
    const std::string name = host.substr(0, host.find(':'));
    return name == "127.0.0.1" || name == "localhost";
}

// Certificates and host names are verified because that is libcurl's default.
void describe(CURL* easy, const HttpRequest& request, TransferLimits limits) {
    const long silence = limits.silentSeconds;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, fmt::format("Hallowmere/{}", appVersion()).c_str());
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, silence);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, silence);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, silence * kSilencesInLongestTransfer);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.mostBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // quitting does not wait for a slow name lookup
    if (isOnThisMachine(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (!request.form.empty())
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(request.form).c_str());
}

// The multi interface, because its wait can be broken the moment the call is cancelled.
CURLcode perform(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) return CURLE_OUT_OF_MEMORY;
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    curl_multi_add_handle(multi.get(), easy);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpResponse transfer(const HttpRequest& request, TransferLimits limits, TransferProgress& progress,
                      std::stop_token stop) {
    if (!isWebAddress(request.url)) return {.error = "not an http or https address"};

    // Set up by the first request, so that a launch never pays for it.
    static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    if (ready != CURLE_OK || !easy) return {.error = "the HTTP library could not start"};

    Download download{easy.get(), limits.mostBytes, progress};
    describe(easy.get(), request, limits);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &download);
    const CURLcode result = perform(easy.get(), stop);

    long code = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &code);
    const int status = static_cast<int>(code);
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
        return {.status = status, .error = "the answer is too large"};
    }
    if (result != CURLE_OK) return {.status = status, .error = curl_easy_strerror(result)};
    const bool ok = status >= 200 && status <= 299;
    return {ok, status, std::move(download.body), ok ? "" : fmt::format("HTTP status {}", status)};
}

}  // namespace hm::desktop
