// The daily reminder. Exactly one is scheduled at any time: the last verse shown, a day after it was shown
// or the home screen was opened, and every day from then on.
#pragma once

#include <string_view>

#include "platform/scene/world.h"

namespace hm {

class NotificationManager : public Behaviour {
public:
    static constexpr std::string_view kTextKey = "LocalNotification";

    static inline Ref<NotificationManager>& Instance = processState<Ref<NotificationManager>>();

    // Replaces the reminder with one for the stored text. It needs no instance.
    static void createNotification();

    void onCreate() override { keepFirstCopy(Instance, *this); }
    void onSceneLoaded() override;
};

}  // namespace hm
