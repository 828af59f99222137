/*
 * Draws random numbers until one has a usable picture, packaged or downloaded, then shows it and
 * recolours the texts to suit. A packaged picture is shown at once, while a downloaded one is
 * decoded in the background first.
 */
#include "services/downloads/set_image_to_bg.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/in_background.h"
#include "platform/scene/world.h"
#include "platform/services/files.h"
#include "platform/services/resources.h"
#include "platform/ui/text.h"
#include "services/downloads/outside_picture.h"
#include "services/downloads/picture_server.h"

namespace hm {
namespace {

constexpr int kLastBackground = 29;
constexpr int kMostTries = 200;
constexpr int kLongestSide = 2560;

// Number 7 gives black text and 12 gives white; the numbers from kFirstExtraBackground up all
// count as pale.
Color textColorOn(int number) {
    const bool pale = (number >= 6 && number <= 9) || number >= kFirstExtraBackground;
    return pale ? kBlack : kWhite;
}

}  // namespace

Routine SetImageToBg::pickBackground() {
    // Numbers may repeat, so the limit ends the search when hardly any pictures are there. If all
    // tries fail, the old background and text colours stay.
    for (int tries = 0; tries < kMostTries; ++tries) {
        const int number = rng().between(1, kLastBackground);

        // A packaged picture wins over a downloaded one of the same number.
        const std::string packaged = fmt::format("BG/Bg_{}", number);
        if (resources().exists(packaged)) {
            log::info("in Resource");
            show(Sprite(packaged), number);
            co_return;
        }

        auto bytes = files().read(unpackedBackground(number));
        if (!bytes) continue;
        // True only while a downloaded picture is being decoded.
        fileExist = true;
        Bitmap picture = co_await inBackground(decodeForShowing, std::move(*bytes), kLongestSide);
        fileExist = false;
        if (picture.empty()) continue;
        show(Sprite(std::move(picture)), number);
        co_return;
    }
}

void SetImageToBg::show(Sprite picture, int number) {
    if (MainBg) MainBg->sprite = std::move(picture);
    for (const char* name : {"QuoteText", "WriterNameText", "Maintxt"}) {
        // Texts are looked up by name in the whole world, and a screen without one of them is
        // simply passed over.
        const Node* object = world().find(name);
        if (Text* text = object ? object->get<Text>() : nullptr) text->color = textColorOn(number);
    }
}

}  // namespace hm
