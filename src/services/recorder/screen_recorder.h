// The bridge to the phone's screen recorder, gallery, permissions and share targets. Everything goes through
// the app's activity, which answers by calling back the operations named On... and VideoRecorderCallback.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/process_state.h"
#include "platform/scene/behaviour.h"
#include "platform/services/activity.h"

namespace hm {

// Whether the app may write to external storage, as last found out. The verse card shares it.
inline bool& AndroidPermissionBool = processState<bool>(false);

class ScreenRecorder : public Behaviour {
public:
    using Callback = std::function<void()>;

    static inline Ref<ScreenRecorder>& Instance = processState<Ref<ScreenRecorder>>();

    // A permission goes by its short name, such as "WRITE_EXTERNAL_STORAGE".
    static bool IsPermitted(std::string_view permission);
    void RequestPermission(std::string_view permission, Callback onAllow = nullptr, Callback onDeny = nullptr,
                           Callback onDenyAndNeverAskAgain = nullptr);
    void OnAllow() { answer(&Answers::allow); }
    void OnDeny() { answer(&Answers::deny); }
    void OnDenyAndNeverAskAgain() { answer(&Answers::denyForGood); }

    void PrepareRecorder();
    void StartRecording();
    void StopRecording();
    void SaveVideoToGallery();

    // "init_record_error", "init_record_success", "start_record" or "stop_record". None calls for anything.
    void VideoRecorderCallback(std::string_view /*message*/) {}

    static void RefreshGallery(std::string path);
    static void OpenGallery();
    static void ShowToast(std::string_view message);
    static void ShareAndroid(std::string body, std::string subject, const std::string& url,
                             const std::string& filePath, std::string mimeType, bool chooser,
                             std::string chooserText);

    void onCreate() override { Instance = *this; }
    void onStart() override;
    void onDestroy() override;

private:
    struct Answers {
        Callback allow, deny, denyForGood;
    };

    void answer(Callback Answers::*which);
    void requestStorage(std::string refusal, Callback onAllow = nullptr);
    void callRecorder(std::string method);
    ActivityCallback listener();

    Answers answers_;
};

}  // namespace hm
