/*
 * Carries web view commands to the Android side and brings its events back. Each command goes
 * through callPlugin, which names the Java object to call; that name is looked up on first use and
 * then kept. Events arrive as a method name with one value at WebViewCallback, which passes them
 * to whichever handlers the caller has set.
 */
#include "promo/web_view/web_view_bridge.h"

#include "platform/core/log.h"
#include "platform/services/url.h"

namespace hm {
namespace {

void callPlugin(std::string method, std::vector<ActivityValue> arguments = {},
                ActivityCallback callback = nullptr) {
    activity().call({NativePluginManager::PluginInstance(), std::move(method), std::move(arguments),
                     std::move(callback)});
}

void openPage(std::string method, const std::string& url, int pixels, WebViewCallback callback) {
    // A refused address reaches neither the plugin nor the callback, so the caller gets no close
    // event for it.
    if (!isWebAddress(url)) return log::warn("The web view opens only http and https addresses");
    callPlugin(std::move(method), {url, pixels}, std::move(callback));
}

}  // namespace

const std::string& NativePluginManager::PluginClass() {
    // The name is stored before the call that uses it, and a stored name also marks the class as
    // set up, so the activity is handed over only once.
    if (class_.empty()) {
        class_ = "WebViewPlugin";
        activity().call(
            {.object = class_, .method = "mainActivity", .arguments = {std::string("currentActivity")}});
    }
    return class_;
}

const std::string& NativePluginManager::PluginInstance() {
    if (instance_.empty()) {
        const ActivityValue answer = activity().call({.object = PluginClass(), .method = "getInstance"});
        // An answer that is not a string, or is an empty one, falls back to
        // "WebViewPlugin.instance".
        const auto* name = std::get_if<std::string>(&answer);
        instance_ = name && !name->empty() ? *name : PluginClass() + ".instance";
    }
    return instance_;
}

void WebViewCallback::closeBrowserView(int result) const {
    if (closeHandler) closeHandler(result);
}

// urlHandler only hears of the address, while `redirect` decides what is loaded. Without a
// `redirect` the address passes unchanged.
std::string WebViewCallback::redirectURL(const std::string& url) const {
    log::info("Redirecting to {}", url);
    if (urlHandler) urlHandler(url);
    return redirect ? redirect(url) : url;
}

// Both the method name and the type of the argument must fit; an event that does not match is
// ignored and answered with a default value. Only redirectURL gives an answer of its own.
ActivityValue WebViewCallback::operator()(std::string_view method, const ActivityValue& argument) const {
    const auto* url = std::get_if<std::string>(&argument);
    const auto* result = std::get_if<int>(&argument);
    if (method == "redirectURL" && url) return redirectURL(*url);
    if (method == "closeBrowserView" && result) closeBrowserView(*result);
    return {};
}

// The number goes to the plugin as the second argument, in the same place as LoadWebView's shift;
// the method name tells the two apart.
void AndroidWV::ShowBrowserView(const std::string& url, int pixelScale, WebViewCallback callback) const {
    openPage("showBrowserView", url, pixelScale, std::move(callback));
}

void AndroidWV::LoadWebView(const std::string& url, int pixelShift, WebViewCallback callback) const {
    openPage("loadWebView", url, pixelShift, std::move(callback));
}

void AndroidWV::DisplayWebView() const {
    callPlugin("displayWebView");
}

void AndroidWV::CloseWebView() const {
    callPlugin("closeWebView");
}

void AndroidWV::CloseBrowserView(WebViewCallback callback) const {
    callPlugin("closeBrowserView", {}, std::move(callback));
}

}  // namespace hm
