// Where the extra background pictures are kept, on the publisher's server and on the device.
#pragma once

#include <fmt/format.h>

#include "platform/services/config.h"
#include "platform/services/url.h"

namespace hm {

inline std::string onPictureServer(std::string_view fileName) {
    return addressOn(config().hosts.pictures, fmt::format("/Pellmarch/AllBg/{}", fileName));
}

// Pictures with lower numbers are packaged with the game.
constexpr int kFirstExtraBackground = 21;

inline std::string backgroundFileName(int number) {
    return fmt::format("Bg_{}.png", number);
}

// Where the archive puts a picture.
inline std::string unpackedBackground(int number) {
    return "Bg/" + backgroundFileName(number);
}

}  // namespace hm
