/*
 * Passes requests to the app's activity and sorts out what it calls back. Calls to the recorder
 * and permission requests carry a listener, which turns the name of a callback into a call on this
 * object. A permission's callbacks wait in answers_ until OnAllow, OnDeny or
 * OnDenyAndNeverAskAgain picks one of them. The plain gallery and share calls expect no answer.
 */
#include "services/recorder/screen_recorder.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/services/toasts.h"

namespace hm {
namespace {

constexpr std::string_view kWriteStorage = "WRITE_EXTERNAL_STORAGE";

std::string fullName(std::string_view permission) {
    return fmt::format("android.permission.{}", permission);
}

}  // namespace

void ScreenRecorder::onStart() {
    // Answers can arrive after the scene has changed, and the listener drops them once this object
    // is gone.
    node().keepAcrossScenes();
}

void ScreenRecorder::onDestroy() {
    callRecorder("cleanUpRecorder");
}

// Only a boolean true counts as permitted; an empty or different kind of value means no.
bool ScreenRecorder::IsPermitted(std::string_view permission) {
    return activity().call({.method = "hasPermission", .arguments = {fullName(permission)}}) ==
           ActivityValue(true);
}

void ScreenRecorder::RequestPermission(std::string_view permission, Callback onAllow, Callback onDeny,
                                       Callback onDenyAndNeverAskAgain) {
    // There is room for one request at a time: a second one made before the answer replaces the
    // callbacks of the first.
    answers_ = {std::move(onAllow), std::move(onDeny), std::move(onDenyAndNeverAskAgain)};
    activity().call(
        {.method = "requestPermission", .arguments = {fullName(permission)}, .callback = listener()});
}

// The callbacks are cleared first, so that one of them can ask again.
void ScreenRecorder::answer(Callback Answers::*which) {
    // A callback left null is skipped, and a repeated answer finds nothing left to run.
    if (const Callback callback = std::exchange(answers_, {}).*which) callback();
}

// When the permission is already there, nothing is asked and onAllow does not run, so a caller
// that needs to know has to check for itself. Both kinds of refusal show the same toast.
void ScreenRecorder::requestStorage(std::string refusal, Callback onAllow) {
    if (IsPermitted(kWriteStorage)) return;
    const Callback explain = [refusal = std::move(refusal)] { ShowToast(refusal); };
    RequestPermission(kWriteStorage, std::move(onAllow), explain, explain);
}

void ScreenRecorder::PrepareRecorder() {
    requestStorage("Need permission to write to external storage", [] { AndroidPermissionBool = true; });
    // Covers the case in which requestStorage had nothing to ask. If the player is being asked,
    // this normally sets false, and the callback above sets true once they allow it.
    AndroidPermissionBool = IsPermitted(kWriteStorage);
}

void ScreenRecorder::StartRecording() {
    callRecorder("startRecording");
    StopRecording();
}

void ScreenRecorder::StopRecording() {
    callRecorder("stopRecording");
}

void ScreenRecorder::SaveVideoToGallery() {
    requestStorage("Need WRITE_EXTERNAL_STORAGE to save video");
}

void ScreenRecorder::RefreshGallery(std::string path) {
    activity().call({.method = "refreshGallery", .arguments = {std::move(path)}});
}

void ScreenRecorder::OpenGallery() {
    activity().call({.method = "openGallery"});
}

void ScreenRecorder::ShowToast(std::string_view message) {
    log::info("ShowToast : {}", message);
    toasts().show(message);
}

void ScreenRecorder::ShareAndroid(std::string body, std::string subject, const std::string& /*url*/,
                                  const std::string& filePath, std::string mimeType, bool chooser,
                                  std::string chooserText) {
    activity().start({.action = "android.intent.action.SEND",
                      .type = std::move(mimeType),
                      .extras = {{"android.intent.extra.SUBJECT", std::move(subject)},
                                 {"android.intent.extra.TEXT", std::move(body)},
                                 {"android.intent.extra.STREAM", "file://" + filePath}},
                      .chooserTitle = chooser ? std::move(chooserText) : ""});
}

// Addressed to the activity's "recorder" object, unlike the permission and gallery calls, which
// name no object.
void ScreenRecorder::callRecorder(std::string method) {
    activity().call({.object = "recorder", .method = std::move(method), .callback = listener()});
}

ActivityCallback ScreenRecorder::listener() {
    // The lambda holds a Ref and not a bare `this`, because the activity may call back after the
    // object has been destroyed.
    return [self = Ref(*this)](std::string_view method, const ActivityValue& argument) -> ActivityValue {
        if (!self) return {};
        const auto* message = std::get_if<std::string>(&argument);
        // These names must match what the activity sends; an unknown one is ignored. Only
        // VideoRecorderCallback needs the argument to be text.
        if (method == "OnAllow")
            self->OnAllow();
        else if (method == "OnDeny")
            self->OnDeny();
        else if (method == "OnDenyAndNeverAskAgain")
            self->OnDenyAndNeverAskAgain();
        else if (method == "VideoRecorderCallback" && message)
            self->VideoRecorderCallback(*message);
        return {};
    };
}

}  // namespace hm
