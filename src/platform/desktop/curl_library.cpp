/*
 * Opens libcurl at run time and looks its functions up by name, giving callers one table of
 * pointers or null. The first call does the work and its result is kept for the life of the
 * process. That includes a failure, so a library installed later is found only after a restart.
 */
#include "platform/desktop/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace hm::desktop {
namespace {

std::optional<CurlLibrary> load() {
    void* handle = dlopen("libcurl.so.4", RTLD_NOW);
    if (!handle) return std::nullopt;

    bool complete = true;
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        // One missing symbol rejects the whole table, so callers need not test single pointers.
        complete = complete && function;
    };
    CurlLibrary curl{};
    find(curl.globalInit, "curl_global_init");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.setOption, "curl_easy_setopt");
    find(curl.getInfo, "curl_easy_getinfo");
    find(curl.errorText, "curl_easy_strerror");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.addHandle, "curl_multi_add_handle");
    find(curl.removeHandle, "curl_multi_remove_handle");
    find(curl.perform, "curl_multi_perform");
    find(curl.poll, "curl_multi_poll");
    find(curl.wakeUp, "curl_multi_wakeup");
    find(curl.readInfo, "curl_multi_info_read");
    // The order matters: globalInit itself may be null unless the table is complete.
    if (!complete || curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return curl;
}

}  // namespace

const CurlLibrary* curlLibrary() {
    // Threads that arrive together wait for one initialisation, so load runs once.
    static const std::optional<CurlLibrary> curl = load();
    return curl ? &*curl : nullptr;
}

}  // namespace hm::desktop
