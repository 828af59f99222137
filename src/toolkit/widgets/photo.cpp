/*
 * Loads a picture from a URL into a sprite and puts it on an image. A load ends in the callback,
 * which either starts another load or builds the sprite, shows it and reports it. A sprite that is
 * already there is shown at once, without that report.
 */
#include "toolkit/widgets/photo.h"

#include "platform/scene/node.h"
#include "toolkit/utils/network.h"

namespace hm {

void Photo::SetSize(int w, int h) {
    width = w;
    height = h;
}

void Photo::SetRealSize(int w, int h) {
    realWidth = w;
    realHeight = h;
}

void Photo::Load() {
    if (sprite) return SetPhoto(sprite);
    run(CUtils::LoadPicture(
        url, [this](const Bitmap& texture) { MyPictureCallback(texture); }, width, height, true));
}

void Photo::MyPictureCallback(const Bitmap& texture) {
    constexpr int kMostRetries = 3;
    if (texture.empty()) {
        // Three retries follow the first attempt, so the fourth empty texture in a row ends the
        // loading with no signal.
        if (retries_ == kMostRetries) return;
        ++retries_;
        return Load();
    }
    retries_ = 0;
    SetPhoto(CUtils::CreateSprite(texture, realWidth > 0 ? realWidth : texture.width,
                                  realHeight > 0 ? realHeight : texture.height));
    OnPhotoLoaded(sprite);
}

void Photo::SetPhoto(Sprite picture) {
    sprite = std::move(picture);
    if (!photo) return;
    if (sprite) {
        photo->sprite = sprite;
        photo->color = kWhite;
        photo->node().setSize({width, height});
    } else if (photo->sprite) {
        photo->node().setSize(photo->sprite.size());
    }
}

}  // namespace hm
