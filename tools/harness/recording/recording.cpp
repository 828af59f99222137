/*
 * Swaps services for recording versions, so that the game's calls end up as events in one shared
 * Recording. Each version derives from the service's own type and holds a reference to that
 * Recording. Data also flows back through it: the clock reads its time there and the share sheet
 * its result. Scheduling a notification, calling the activity and quitting also go on to the base
 * class, whose own work is still wanted.
 */
#include "tools/harness/recording/recording.h"

#include "platform/core/strings.h"
#include "platform/desktop/stored_notifications.h"
#include "platform/services/audio.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/gallery.h"
#include "platform/services/links.h"
#include "platform/services/toasts.h"

namespace hm::harness {
namespace {

// A service that writes to a recording.
template <class Service>
class Recorded : public Service {
public:
    template <class... Args>
    explicit Recorded(Recording& recording, const Args&... args) : Service(args...), recording(recording) {}

protected:
    // A reference, so a time or share result set from outside counts from the next call on.
    Recording& recording;
};

struct SettableClock final : Recorded<WallClock> {
    using Recorded::Recorded;

    LocalTime now() const override { return recording.now; }
};

struct RecordedAudio final : Recorded<Audio> {
    using Recorded::Recorded;

    void startEffect(EffectId, std::string_view path, float volume) override {
        recording.events.add("sound", split(path, '/').back(),
                             {{"path", std::string(path)}, {"volume", fmt::to_string(volume)}});
    }

    void stopEffect(EffectId) override {}

    // Adds an event only if starts or track differs from the previous call. The same track with a
    // new starts value is recorded again; other changes add nothing.
    void stateChanged() override {
        if (music().starts != heard.starts || music().track != heard.track)
            recording.events.add("music", music().track);
        // Updated even when no event was added, and only after the comparison that needs the old
        // state.
        heard = music();
    }

    MusicState heard;
};

struct RecordedAnalytics final : Recorded<AnalyticsSink> {
    // Keeps the sink's name here; the inherited constructor would pass it on to the base class.
    RecordedAnalytics(Recording& recording, std::string sink) : Recorded(recording), sink(std::move(sink)) {}

    // Both sinks write this one field, so the later start replaces the earlier options.
    void start(const AnalyticsOptions& options) override { recording.analyticsOptions = options; }

    void logEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        std::map<std::string, std::string> details = {{"sink", sink}};
        for (size_t i = 0; i < parameters.size(); ++i) {
            // Two parameters fill parameter, value, parameter2 and value2: the first pair carries
            // no number.
            const std::string number = i == 0 ? "" : std::to_string(i + 1);
            details["parameter" + number] = parameters[i].first;
            details["value" + number] = parameters[i].second;
        }
        recording.events.add("analytics", name, std::move(details));
    }

    std::string sink;
};

struct RecordedLinks final : Recorded<Links> {
    using Recorded::Recorded;

    bool launch(const std::string& address) override {
        recording.events.add("link", address);
        return true;
    }
};

struct RecordedShareSheet final : Recorded<ShareSheet> {
    using Recorded::Recorded;

    void share(ShareRequest request) override {
        recording.events.add(
            "share", request.file,
            {{"subject", request.subject}, {"text", request.text}, {"target", request.targetApp}});
        // Moved out before the lambda below copies the request, as the callback does not need the
        // picture.
        recording.lastSharedPicture = std::move(request.picture);
        if (!request.onResult) return;
        // The result is captured now, so changing shareResult later does not affect a share
        // already under way.
        deferToNextFrame(
            [request, result = recording.shareResult] { request.onResult(result, request.targetApp); });
    }
};

struct RecordedGallery final : Recorded<Gallery> {
    using Recorded::Recorded;

    bool store(std::string_view album, std::string_view fileName, std::string_view bytes) override {
        recording.events.add("gallery", fileName, {{"album", std::string(album)}});
        recording.lastSavedPicture = bytes;
        return true;
    }
};

struct RecordedToasts final : Recorded<Toasts> {
    using Recorded::Recorded;

    void show(std::string_view message) override { recording.events.add("toast", message); }
};

struct RecordedNotifications final : Recorded<desktop::StoredNotifications> {
    using Recorded::Recorded;

    // If the base class refuses, && stops before record: the caller gets false and the log gets no
    // event.
    bool schedule(const Notification& notification) override {
        return Notifications::schedule(notification) && record("scheduled", notification);
    }

    bool show(const Notification& notification) override { return record("shown", notification); }
    void withdrawShown() override {}

    // Returns true in every case, so that schedule and show can return its result directly.
    bool record(const char* state, const Notification& notification) {
        recording.events.add("notification", notification.title,
                             {{"state", state},
                              {"text", notification.text},
                              {"channel", notification.channel},
                              {"fireTime", formatLocalTime(notification.fireTime)},
                              {"repeatSeconds", std::to_string(notification.repeatInterval.count())}});
        return true;
    }
};

// Writes one activity argument as text. An empty value picks the first overload, since a plain
// function beats an equally good template. The number 5 becomes "5", and strings get no quotes.
struct AsText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

struct RecordedActivity final : Recorded<Activity> {
    using Recorded::Recorded;

    ActivityValue call(const ActivityCall& call) override {
        std::vector<std::string> arguments;
        for (const ActivityValue& argument : call.arguments)
            arguments.push_back(std::visit(AsText(), argument));
        recording.events.add("activity", call.method,
                             {{"object", call.object}, {"arguments", join(arguments, ", ")}});
        // A call without a callback leaves the earlier one in place.
        if (call.callback) recording.activityCallback = call.callback;
        return Activity::call(call);
    }

    void start(const Intent& intent) override {
        auto details = intent.extras;
        // Set after the extras are copied, so an extra with the key "type" or "chooser" is
        // overwritten.
        details["type"] = intent.type;
        details["chooser"] = intent.chooserTitle;
        recording.events.add("intent", intent.action, std::move(details));
    }
};

struct RecordedDevice final : Recorded<Device> {
    using Recorded::Recorded;

    void requestQuit() override {
        recording.events.add("quit", "quit");
        Device::requestQuit();
    }
};

}  // namespace

// Needs config and files to be set already, because some constructors below use them. Each
// replaced service is destroyed on assignment, so install before anything keeps a pointer to one.
void Recording::install(Services& services) {
    services.wallClock = std::make_unique<SettableClock>(*this);
    services.audio = std::make_unique<RecordedAudio>(*this);
    services.firstAnalytics = std::make_unique<RecordedAnalytics>(*this, "first");
    services.secondAnalytics = std::make_unique<RecordedAnalytics>(*this, "second");
    services.links = std::make_unique<RecordedLinks>(*this);
    services.shareSheet = std::make_unique<RecordedShareSheet>(*this);
    services.gallery = std::make_unique<RecordedGallery>(*this, services.config);
    services.toasts = std::make_unique<RecordedToasts>(*this);
    services.notifications = std::make_unique<RecordedNotifications>(*this, *services.files->locate(""));
    services.activity = std::make_unique<RecordedActivity>(*this, services.config);
    services.adWatcher = [this](std::string_view format, auto details) {
        events.add("ad", format, std::move(details));
    };
    services.device = std::make_unique<RecordedDevice>(*this, services.config);
}

void Recording::advanceClock(double seconds) {
    // Rounds up to a whole clock tick, so even a tiny positive step moves the clock. If ticks were
    // milliseconds, 1/120 s (8.33 ms) would add 9.
    now += std::chrono::ceil<LocalTime::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace hm::harness
