// The bridge to the in-app web view of the publisher's native plugin, reached through the app's activity. A
// browser view opens over the game at once; a web view is loaded first and displayed later. Only http and
// https addresses are handed over.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/process_state.h"
#include "platform/services/activity.h"

namespace hm {

// The names by which the activity knows the native plugin's class and its instance, each fetched once.
class NativePluginManager {
public:
    static const std::string& PluginClass();
    static const std::string& PluginInstance();

private:
    static inline std::string& class_ = processState<std::string>();
    static inline std::string& instance_ = processState<std::string>();
};

// What the native side calls back. Any of the three may be left empty.
struct WebViewCallback {
    using CloseHandler = std::function<void(int)>;
    using Redirect = std::function<std::string(const std::string&)>;
    using UrlHandler = std::function<void(const std::string&)>;

    CloseHandler closeHandler;
    Redirect redirect;      // answers with the address to go to instead
    UrlHandler urlHandler;  // hears of every address that the page moves to

    void closeBrowserView(int result) const;
    std::string redirectURL(const std::string& url) const;

    ActivityValue operator()(std::string_view method, const ActivityValue& argument) const;
};

class AndroidWV {
public:
    void ShowBrowserView(const std::string& url, int pixelScale, WebViewCallback callback) const;
    void LoadWebView(const std::string& url, int pixelShift, WebViewCallback callback) const;
    void DisplayWebView() const;
    void CloseWebView() const;
    void CloseBrowserView(WebViewCallback callback) const;
};

class WebViewManager {
public:
    using Redirect = WebViewCallback::Redirect;
    using UrlHandler = WebViewCallback::UrlHandler;

    void OpenBrowserView(const std::string& url, int pixelScale, Redirect redirect,
                         UrlHandler handler) const {
        native_.ShowBrowserView(url, pixelScale,
                                {.redirect = std::move(redirect), .urlHandler = std::move(handler)});
    }
    void LoadWebView(const std::string& url, int pixelShift, Redirect redirect, UrlHandler handler) const {
        native_.LoadWebView(url, pixelShift,
                            {.redirect = std::move(redirect), .urlHandler = std::move(handler)});
    }
    void DisplayWebView() const { native_.DisplayWebView(); }
    void CloseWebView() const { native_.CloseWebView(); }
    void CloseBrowserView(WebViewCallback::CloseHandler onClosed) const {
        native_.CloseBrowserView({.closeHandler = std::move(onClosed)});
    }

private:
    AndroidWV native_;
};

}  // namespace hm
