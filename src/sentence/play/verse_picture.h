// The picture of a verse that is shared or saved. It stands out of sight, before a camera of its own.
#pragma once

#include <functional>

#include "platform/core/bitmap.h"
#include "platform/scene/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "sentence/rules/verse_table.h"

namespace hm::sentence {

class ScreenshotHandler : public Behaviour {
public:
    static inline Ref<ScreenshotHandler>& Instance = processState<Ref<ScreenshotHandler>>();

    Ref<Camera> myCamera;  // its child 0 is the frame that gives the picture's size
    Ref<Node> canvas;      // the screen's
    Ref<Image> saveImage;
    Ref<Text> verseLabel, referenceLabel;

    bool takeSSOnNextFrame = false;
    bool Toshare = false;
    float canvasScaleX = 1, canvasScaleY = 1;
    std::string shareCategoryName;

    void setPicture(const Quote& quote, Sprite background);

    // The capture is made when this frame ends. It is shared if `Toshare` is set, and given to `use` if not.
    void TakeScreenShot(std::function<void(const Bitmap&)> use = nullptr);
    void share(std::string category);

    void onCreate() override { Instance = this; }

private:
    Routine capture(std::function<void(const Bitmap&)> use);
};

class SaveImageHandler : public Behaviour {
public:
    static inline Ref<SaveImageHandler>& Instance = processState<Ref<SaveImageHandler>>();

    // Saves the picture to the gallery, or asks for the permission to.
    void SaveImagePermissionStatus();

    void onCreate() override { Instance = this; }

private:
    void save(const Bitmap& picture);
    void showFor(float duration, Node& notice);
};

// Asks for the gallery once a run, ahead of the first Save.
class TakePermission : public Behaviour {
public:
    static inline Ref<TakePermission>& Instance = processState<Ref<TakePermission>>();
    static inline bool& doOnce = processState<bool>(true);

    void onCreate() override;
};

}  // namespace hm::sentence
