// Keeps a panel that fills a canvas clear of the screen's notches and rounded corners.
#pragma once

#include "platform/scene/node.h"

namespace hm::TLV::GameUtils {

class ExtendedSafeArea : public Behaviour {
public:
    enum class SafeAreaType { FullScreen, Width, Height };

    explicit ExtendedSafeArea(SafeAreaType type = SafeAreaType::FullScreen) : safeAreaType(type) {}

    SafeAreaType safeAreaType;  // the directions that are fitted

    // In pixels, from the bottom left as anchors are.
    static Rect GetSafeArea();

    void onCreate() override;
    void onUpdate() override { refresh(); }

private:
    void refresh();

    Ref<Node> _panel;
    Rect _lastSafeArea;
};

}  // namespace hm::TLV::GameUtils
