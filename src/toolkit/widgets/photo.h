// Shows a downloaded picture in an image, from the picture cache when it is there.
#pragma once

#include <string>

#include "platform/scene/signal.h"
#include "platform/ui/image.h"

namespace hm {

class Photo : public Behaviour {
public:
    Ref<Image> photo;
    std::string url;
    int width = 0, height = 0;          // of the image on screen
    int realWidth = 0, realHeight = 0;  // of the part of the picture that is used; 0 for all of it
    Sprite sprite;                      // empty until it has loaded
    Signal<Sprite> onPhotoLoaded;

    void SetSize(int w, int h);
    void SetRealSize(int w, int h);

    virtual void Load();
    // An empty texture loads again, a few times at most.
    virtual void MyPictureCallback(const Bitmap& texture);
    virtual void OnPhotoLoaded(const Sprite& loaded) { onPhotoLoaded(loaded); }

    // An empty sprite only gives the image the size of the picture it has.
    void SetPhoto(Sprite picture);

private:
    int retries_ = 0;
};

}  // namespace hm
