/*
 * Copies pixels between canvases and GdkPixbuf images, which then read or write the files. The two
 * differ in layout: a canvas packs colours multiplied by alpha into 32-bit values, while a pixbuf
 * has separate bytes of unmultiplied colour. Saving divides the alpha out for PNG and loading
 * multiplies it in again through pack.
 */
#include "tools/content/painter/drawing/image_file.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "tools/content/painter/drawing/glib_support.h"

namespace hm::content {
namespace {

// Much lower than this, and the smooth skies break into bands.
constexpr const char* kJpegQuality = "90";

// Rows may be padded, so the stride has to be used rather than the width times the channels.
guchar* rowOf(GdkPixbuf* image, int y) {
    return gdk_pixbuf_get_pixels(image) + y * gdk_pixbuf_get_rowstride(image);
}

}  // namespace

void saveImage(const Canvas& canvas, const std::filesystem::path& file) {
    // Only this exact extension keeps transparency; any other name is written as JPEG.
    const bool transparent = file.extension() == ".png";
    const Owned<GdkPixbuf> image(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, transparent, 8, canvas.width(), canvas.height()));
    for (int y = 0; y < canvas.height(); ++y) {
        guchar* out = rowOf(image.get(), y);
        for (const uint32_t pixel : canvas.row(y)) {
            const uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                // For PNG, 64 at alpha 128 becomes 64 * 255 / 128 = 127. A clear pixel skips the
                // division by zero. For JPEG the multiplied value stays, which is the colour as
                // seen over black.
                const uint32_t value = (pixel >> shift) & 0xff;
                *out++ = transparent && alpha ? value * 255 / alpha : value;
            }
            if (transparent) *out++ = alpha;
        }
    }

    std::filesystem::create_directories(file.parent_path());
    std::filesystem::remove(file);  // It may be a link to another picture, which must not be overwritten.
    GError* error = nullptr;
    if (transparent)
        gdk_pixbuf_save(image.get(), file.c_str(), "png", &error, nullptr);
    else
        gdk_pixbuf_save(image.get(), file.c_str(), "jpeg", &error, "quality", kJpegQuality, nullptr);
    throwIfFailed(error, file);
}

Canvas loadImage(const std::filesystem::path& file) {
    GError* error = nullptr;
    const Owned<GdkPixbuf> image(gdk_pixbuf_new_from_file(file.c_str(), &error));
    // Has to come before the image is used, as a failed load leaves it null.
    throwIfFailed(error, file);

    Canvas canvas(gdk_pixbuf_get_width(image.get()), gdk_pixbuf_get_height(image.get()));
    const int channels = gdk_pixbuf_get_n_channels(image.get());
    for (int y = 0; y < canvas.height(); ++y) {
        const guchar* in = rowOf(image.get(), y);
        for (uint32_t& pixel : canvas.row(y)) {
            pixel = pack(Colour(in[0], in[1], in[2]) / 255.0, channels == 4 ? in[3] / 255.0 : 1);
            in += channels;
        }
    }
    return canvas;
}

}  // namespace hm::content
