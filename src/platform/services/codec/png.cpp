#include <png.h>

#include <memory>

#include "platform/services/codec/formats.h"

namespace hm {
namespace {

struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~PngImage() { png_image_free(this); }

    bool readHeader(std::string_view bytes) {
        return png_image_begin_read_from_memory(this, bytes.data(), bytes.size()) &&
               codec::isSensible(width, height);
    }

    ImageSize size() const { return {static_cast<int>(width), static_cast<int>(height)}; }
};

}  // namespace

std::optional<ImageSize> codec::readPngSize(std::string_view bytes) {
    PngImage image;
    if (!image.readHeader(bytes)) return std::nullopt;
    return image.size();
}

std::optional<Bitmap> codec::decodePng(std::string_view bytes) {
    PngImage image;
    if (!image.readHeader(bytes)) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(image.size().width, image.size().height);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    PngImage image;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;  // pictures are encoded while the player waits

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&image, buffer.get(), &size, 0, bitmap.pixels.data(), 0, nullptr))
        return {};
    return {buffer.get(), size};
}

}  // namespace hm
