// The back key, for every screen: one table says what it does in each scene. A popup that wants the key for
// itself takes it with a BackKeyCatcher before it gets here.
#pragma once

#include "platform/scene/world.h"

namespace hm {

class DeviceBackHandler : public Behaviour {
public:
    static inline bool& BackBtnDevice = processState<bool>(false);  // the key is held, and has acted

    void onCreate() override { keepFirstCopy(instance, *this); }
    void onUpdate() override;

private:
    static inline Ref<DeviceBackHandler>& instance = processState<Ref<DeviceBackHandler>>();
};

}  // namespace hm
