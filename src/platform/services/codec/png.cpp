/*
 * Reads PNG pictures through libpng's simplified interface, which returns failure as a value, and
 * writes them through its row interface, which jumps out on an error but lets the filter and
 * compression strategy be chosen. Both readers check the header before they use the size.
 */
#include <png.h>
#include <zlib.h>

#include "platform/services/codec/formats.h"

namespace hm {
namespace {

struct PngImage : png_image {
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    // Releases what the header step holds when the pixels are never read, as in readPngSize().
    ~PngImage() { png_image_free(this); }

    bool readHeader(std::string_view bytes) {
        return png_image_begin_read_from_memory(this, bytes.data(), bytes.size()) &&
               codec::isSensible(width, height);
    }

    ImageSize size() const { return {static_cast<int>(width), static_cast<int>(height)}; }
};

// libpng leaves by a jump on an error, so nothing here may have a destructor.
bool writePng(png_structp png, png_infop info, const Bitmap& bitmap, std::string& bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto append = [](png_structp from, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, bitmap.width, bitmap.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

    // Pictures are encoded while the player waits, so speed comes before size.
    png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_UP);
    // Looks only for runs of one byte. The "up" filter creates them, as a row equal to the one
    // above turns into zeros.
    png_set_compression_strategy(png, Z_RLE);

    png_write_info(png, info);
    for (int y = 0; y < bitmap.height; ++y) png_write_row(png, &bitmap.at(0, y).r);
    png_write_end(png, info);
    return true;
}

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
    // A 16-bit file without gamma information is taken as sRGB; libpng would otherwise treat it as
    // linear and brighten it on the way to 8 bits.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(image.size().width, image.size().height);
    // A stride of 0 means that the rows follow each other without gaps.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::string encodePng(const Bitmap& bitmap) {
    if (bitmap.empty()) return {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    // `info` is also null when `png` could not be created. A failure part-way leaves the bytes
    // written so far, hence the clearing.
    if (!info || !writePng(png, info, bitmap, bytes)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace hm
