/*
 * Turns a link into a web address and launches it, or shows a toast when either step fails. Store
 * links are rebuilt by the same helper that serves storePage().
 */
#include "platform/services/links.h"

#include <fmt/format.h>

#include "platform/services/config.h"
#include "platform/services/toasts.h"
#include "platform/services/url.h"

namespace hm {
namespace {

std::string onStore(std::string_view page, std::string_view query) {
    return addressOn(config().hosts.store, fmt::format("/store/apps/{}?{}", page, query));
}

}  // namespace

bool Links::open(std::string_view link) {
    const auto url = parseUrl(link);
    const bool forStore = url && url->scheme == "market";
    const std::string address = forStore ? onStore(url->host, url->query) : std::string(link);
    if (!isWebAddress(address)) {
        toasts().show("This page is not available.");
        return false;
    }
    if (!launch(address)) {
        toasts().show("No browser was found to open this page.");
        return false;
    }
    return true;
}

std::string storePage(std::string_view appId, std::string_view suffix) {
    if (appId.empty()) return {};
    return onStore("details", fmt::format("id={}{}", urlEncode(appId), suffix));
}

}  // namespace hm
