/*
 * Holds the pointer to the current Services and answers the free accessor functions through it. A
 * ServicesScope puts a container in place and restores the previous one when it ends, so scopes
 * may nest but have to end in reverse order. Within a frame, beginFrame() delivers finished
 * background work before it runs what was deferred, and endFrame() commits the settings.
 */
#include "platform/services/services.h"

#include <stdexcept>

#include "platform/services/activity.h"
#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/audio.h"
#include "platform/services/consent.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/gallery.h"
#include "platform/services/http.h"
#include "platform/services/links.h"
#include "platform/services/notifications.h"
#include "platform/services/resources.h"
#include "platform/services/secure_settings.h"
#include "platform/services/settings.h"
#include "platform/services/share_sheet.h"
#include "platform/services/toasts.h"
#include "platform/services/wall_clock.h"

namespace hm {
namespace {

// Not process state: its scope puts it back, and it must outlast the reset that starts an application.
Services* current = nullptr;

// The member pointer lets one check serve every accessor, and `name` is used only in the message.
// The container keeps ownership, so the reference is good only while that service stays installed.
template <class Service>
Service& installed(std::unique_ptr<Service> Services::*member, const char* name) {
    const auto& service = currentServices().*member;
    if (!service) throw std::logic_error(std::string("The current services have no ") + name);
    return *service;
}

}  // namespace

Services::Services(Config config) : config(std::move(config)) {}

// Defined where the service headers are included, because a unique_ptr needs the complete type to
// delete its object.
Services::~Services() = default;

void Services::beginFrame() {
    // The null checks here and in endFrame() let a container with only some of the services run
    // its frames.
    if (http) http->deliver();
    if (files) files->deliver();
    backgroundWork.deliver();
    if (notifications && wallClock) notifications->poll(wallClock->now());
    // The list is emptied before any of it runs. Work that defers more work therefore adds to the
    // next frame and does not disturb this loop.
    for (const auto& work : std::exchange(deferred, {})) work();
}

void Services::endFrame() {
    if (settings) settings->commit();
}

bool Services::busy() const {
    // Deferred work counts as well, since it still waits for the next beginFrame().
    return (http && http->inFlight() > 0) || (files && files->unpacking()) || backgroundWork.running() ||
           !deferred.empty();
}

// Only the address is kept, so `services` has to outlive the scope.
ServicesScope::ServicesScope(Services& services) : previous_(std::exchange(current, &services)) {}

ServicesScope::~ServicesScope() {
    current = previous_;
}

Services& currentServices() {
    if (!current) throw std::logic_error("No services are current");
    return *current;
}

void deferToNextFrame(std::function<void()> work) {
    // The work joins the container that is current now and runs in that container's beginFrame(),
    // whichever one is current by then.
    currentServices().deferred.push_back(std::move(work));
}

const Config& config() {
    // The configuration and the background work are part of the container itself, so they need no
    // check beyond the one in currentServices().
    return currentServices().config;
}

BackgroundWork& backgroundWork() {
    return currentServices().backgroundWork;
}

WallClock& wallClock() {
    return installed(&Services::wallClock, "wallClock");
}

Resources& resources() {
    return installed(&Services::resources, "resources");
}

Settings& settings() {
    return installed(&Services::settings, "settings");
}

SecureSettings& secureSettings() {
    return installed(&Services::secureSettings, "secureSettings");
}

Files& files() {
    return installed(&Services::files, "files");
}

Http& http() {
    return installed(&Services::http, "http");
}

Audio& audio() {
    return installed(&Services::audio, "audio");
}

Gallery& gallery() {
    return installed(&Services::gallery, "gallery");
}

Links& links() {
    return installed(&Services::links, "links");
}

ShareSheet& shareSheet() {
    return installed(&Services::shareSheet, "shareSheet");
}

Toasts& toasts() {
    return installed(&Services::toasts, "toasts");
}

Activity& activity() {
    return installed(&Services::activity, "activity");
}

Device& device() {
    return installed(&Services::device, "device");
}

Notifications& notifications() {
    return installed(&Services::notifications, "notifications");
}

Consent& consent() {
    return installed(&Services::consent, "consent");
}

Ads& ads() {
    return installed(&Services::ads, "ads");
}

AnalyticsSink& firstAnalytics() {
    return installed(&Services::firstAnalytics, "firstAnalytics");
}

AnalyticsSink& secondAnalytics() {
    return installed(&Services::secondAnalytics, "secondAnalytics");
}

}  // namespace hm
