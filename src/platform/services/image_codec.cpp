/*
 * Tells the two formats apart by their first bytes and hands the work to the matching codec.
 */
#include "platform/services/image_codec.h"

#include "platform/services/codec/formats.h"

namespace hm {
namespace {

bool isPng(std::string_view bytes) {
    // Whatever lacks this signature goes to the JPEG codec.
    return bytes.starts_with("\x89PNG");
}

}  // namespace

bool codec::isSensible(long long width, long long height) {
    // The sides are checked before they are multiplied, so the product is at most 8192 * 8192.
    return width > 0 && height > 0 && width <= kLongestImageSide && height <= kLongestImageSide &&
           width * height <= kMostImagePixels;
}

std::optional<ImageSize> readImageSize(std::string_view bytes) {
    return isPng(bytes) ? codec::readPngSize(bytes) : codec::readJpegSize(bytes);
}

std::optional<Bitmap> decodeImage(std::string_view bytes, int eighths) {
    return isPng(bytes) ? codec::decodePng(bytes) : codec::decodeJpeg(bytes, eighths);
}

bool canDecodeSmaller(std::string_view bytes) {
    return !isPng(bytes);
}

}  // namespace hm
