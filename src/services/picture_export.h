// Capturing, sharing and saving a picture: the one flow that all four games use. Each decides what is in
// the picture and how the outcome is shown.
#pragma once

#include <functional>
#include <string>

#include "platform/core/bitmap.h"
#include "platform/services/config.h"

namespace hm {

// A rectangle of the screen, in pixels from the bottom left; what lies outside the screen is left off, and so
// are ads and toasts.
Bitmap CaptureScreenshot(float startX, float startY, float width, float height);

// Captures it into `fileName` + ".png" in the data folder, and returns that name; "" when it could not.
std::string SaveScreenshot(float startX, float startY, float width, float height,
                           const std::string& fileName);

// As a PNG in the data folder, over any earlier one.
bool writePicture(const Bitmap& picture, const std::string& file);

// An invitation followed by the app's two store links.
std::string withStoreLinks(std::string_view invitation);

struct PictureShare {
    std::string file;  // in the data folder; or only the name to go by, when `picture` is given
    Bitmap picture;
    std::string text;
    std::string targetApp;  // offered alone, if it is installed

    // Runs when the sheet reports, whatever the result; the screen may be gone by then.
    std::function<void()> onReported;
};

void sharePicture(PictureShare share);

// Writes the picture to `share.file` first. It is still shared when the disk is full.
void writeAndSharePicture(PictureShare share);

// The gallery's permission as it stood. Where that is ShouldAsk the player is asked now, and has to
// press Save again.
Permission checkGalleryPermission();

// Under the album's name and the time, as "Album_2025_4_3_9_5_7.png". With `file`, a copy is also kept in
// the data folder. Tell the player that it was saved only after true.
bool saveToGallery(const Bitmap& picture, const std::string& album, const std::string& file = "");

}  // namespace hm
