/*
 * Waits for the end of the frame, captures the whole screen and writes it out as a PNG; the
 * sharing routine then offers that file to other apps through an Android send intent. The wait
 * comes first so that the capture holds a fully drawn frame.
 */
#include "verse/extras/screen_pictures.h"

#include "platform/scene/world.h"
#include "platform/services/activity.h"
#include "platform/services/files.h"
#include "services/picture_export.h"

namespace hm::verse {
namespace {

Bitmap wholeScreen() {
    return CaptureScreenshot(0, 0, world().screen.width, world().screen.height);
}

}  // namespace

Routine SaveQuoteImage::save() {
    co_await endOfFrame();
    writePicture(wholeScreen(), "PellmarchImages/Quote.png");
}

Routine share::send() {
    constexpr const char* kFile = "GameOverScreenShot/DiedScreenShot.png";
    co_await endOfFrame();
    // Without a written file the stream extra would have nothing to point at, so no intent is
    // started.
    if (!writePicture(wholeScreen(), kFile)) co_return;

    Intent intent{.action = "android.intent.action.SEND", .type = "image/png"};
    intent.extras["android.intent.extra.STREAM"] = "content://" + files().locate(kFile).value().string();
    intent.extras["android.intent.extra.TEXT"] = withStoreLinks("A picture from Hallowmere");
    intent.extras["android.intent.extra.SUBJECT"] = "Picture Share";
    activity().start(intent);
}

}  // namespace hm::verse
