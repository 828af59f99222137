// libcurl, loaded by the first request and not at launch. It brings some thirty other libraries with it,
// whose loading would be the largest part of the game's start-up, and most runs make no request at all.
#pragma once

#include <curl/curl.h>

namespace hm::desktop {

struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) setOption;
    decltype(&curl_easy_getinfo) getInfo;
    decltype(&curl_easy_strerror) errorText;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) addHandle;
    decltype(&curl_multi_remove_handle) removeHandle;
    decltype(&curl_multi_perform) perform;
    decltype(&curl_multi_poll) poll;
    decltype(&curl_multi_wakeup) wakeUp;
    decltype(&curl_multi_info_read) readInfo;
};

// Null when the library is not installed or would not start. Safe to call from any thread.
const CurlLibrary* curlLibrary();

}  // namespace hm::desktop
