// Everything a phone would supply, in one set. The application builds the set, makes it current with a
// ServicesScope and calls it at both ends of each frame. Game code does not use this struct: it calls the
// accessor in each service's own header, such as settings() or http().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/background_work.h"
#include "platform/services/config.h"
#include "platform/services/notices.h"

namespace hm {

class Activity;
class Ads;
class AnalyticsSink;
class Audio;
class Consent;
class Device;
class Files;
class Gallery;
class Http;
class Links;
class Notifications;
class Resources;
class SecureSettings;
class Settings;
class ShareSheet;
class Toasts;
class WallClock;

struct Services {
    explicit Services(Config config = {});
    ~Services();

    // Hands finished background work to the main thread.
    void beginFrame();

    // Commits the frame's settings as one transaction.
    void endFrame();

    // Whether a request, an unpacking, other background work or a deferred callback still needs a frame.
    bool busy() const;

    std::vector<std::string> takeNotices() { return notices.take(); }

    // A service may keep a reference to anything listed before it.
    Config config;
    Notices notices;
    BackgroundWork backgroundWork;
    std::shared_ptr<void> dataFolderLock;
    std::unique_ptr<WallClock> wallClock;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<SecureSettings> secureSettings;
    std::unique_ptr<Files> files;
    std::unique_ptr<Http> http;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Gallery> gallery;
    std::unique_ptr<Links> links;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<Toasts> toasts;
    std::unique_ptr<Activity> activity;
    std::unique_ptr<Device> device;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<AnalyticsSink> firstAnalytics;
    std::unique_ptr<AnalyticsSink> secondAnalytics;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Ads> ads;

    // When set, the ads service tells it of each step in the life of each ad.
    std::function<void(std::string_view format, std::map<std::string, std::string> details)> adWatcher;
    std::vector<std::function<void()>> deferred;
};

// Makes a set current for as long as it lives; the set that was current before comes back afterwards.
class ServicesScope {
public:
    explicit ServicesScope(Services& services);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services* previous_;
};

// Throws std::logic_error when no set is current, as the accessors do for a service that the set lacks.
Services& currentServices();

// For services that answer through a callback: runs `work` at the start of the next frame, so that a caller
// is never called back from inside its own call.
void deferToNextFrame(std::function<void()> work);

}  // namespace hm
