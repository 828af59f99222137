/*
 * Reads, scales and writes JPEG pictures through libjpeg. Library calls that can fail run inside
 * ErrorTrap::attempt(), which turns the library's jump on an error into a false result. The size
 * query and the full decode share the header step in Decoder.
 */
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// These need <cstdio> before them, and the second needs the first.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/services/codec/formats.h"

namespace hm {
namespace {

constexpr int kEighths = 8;

// libjpeg reports an error by jumping out of its call.
class ErrorTrap : public jpeg_error_mgr {
public:
    ErrorTrap() {
        jpeg_std_error(this);
        // The default handler would end the whole process.
        error_exit = leave;

        // Left alone, libjpeg fills the rest of a file that is cut short with grey and carries on.
        emit_message = [](j_common_ptr info, int) {
            if (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER) leave(info);
        };
    }

    // False when libjpeg gave up. The jump skips destructors, so `calls` must own nothing that has one.
    template <class Calls>
    bool attempt(const Calls& calls) {
        // setjmp gives 0 at first and 1 when leave() jumps back. The jump target lasts only until
        // this function returns, so a call that can fail must not be made outside attempt().
        if (setjmp(exit_)) return false;
        calls();
        return true;
    }

private:
    [[noreturn]] static void leave(j_common_ptr info) {
        // `err` points at the ErrorTrap that was put there when the info struct was set up, so the
        // cast gets the whole object back.
        std::longjmp(static_cast<ErrorTrap*>(info->err)->exit_, 1);
    }

    std::jmp_buf exit_;
};

struct Decoder {
    // Also right after a failed creation: libjpeg skips the release while its memory manager
    // pointer is null.
    ~Decoder() { jpeg_destroy_decompress(&info); }

    bool readHeader(std::string_view bytes) {
        const bool read = trap.attempt([&] {
            jpeg_create_decompress(&info);
            jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&info, TRUE);
        });
        // These numbers come from the file, so they are checked before a bitmap of that size is
        // allocated.
        return read && codec::isSensible(info.image_width, info.image_height);
    }

    ErrorTrap trap;
    jpeg_decompress_struct info{.err = &trap};
};

JSAMPROW rowOf(const Bitmap& bitmap, JDIMENSION y) {
    // libjpeg wants writable rows in both directions. The encoder only reads through them, which
    // is why a const bitmap is accepted.
    return reinterpret_cast<JSAMPROW>(const_cast<Pixel*>(&bitmap.at(0, static_cast<int>(y))));
}

}  // namespace

std::optional<ImageSize> codec::readJpegSize(std::string_view bytes) {
    Decoder decoder;
    if (!decoder.readHeader(bytes)) return std::nullopt;
    return ImageSize{static_cast<int>(decoder.info.image_width), static_cast<int>(decoder.info.image_height)};
}

std::optional<Bitmap> codec::decodeJpeg(std::string_view bytes, int eighths) {
    Decoder decoder;
    if (!decoder.readHeader(bytes)) return std::nullopt;

    auto& info = decoder.info;
    info.out_color_space = JCS_EXT_RGBA;
    // libjpeg rounds up: with 4 eighths, a width of 1001 becomes 501.
    info.scale_num = std::clamp(eighths, 1, kEighths);
    info.scale_denom = kEighths;
    if (!decoder.trap.attempt([&] { jpeg_start_decompress(&info); })) return std::nullopt;

    // The output size is known only after jpeg_start_decompress(). The bitmap and the row list are
    // made outside attempt(), since a jump would skip their destructors.
    Bitmap bitmap(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    std::vector<JSAMPROW> rows(info.output_height);
    for (JDIMENSION y = 0; y < rows.size(); ++y) rows[y] = rowOf(bitmap, y);
    const bool decoded = decoder.trap.attempt([&] {
        // A call may deliver fewer rows than asked for, so output_scanline picks where the next
        // one continues.
        while (info.output_scanline < info.output_height) {
            jpeg_read_scanlines(&info, &rows[info.output_scanline],
                                info.output_height - info.output_scanline);
        }
    });
    if (!decoded) return std::nullopt;
    return bitmap;
}

std::string encodeJpeg(const Bitmap& bitmap, int quality) {
    if (bitmap.empty()) return {};
    ErrorTrap trap;
    jpeg_compress_struct info{.err = &trap};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool encoded = trap.attempt([&] {
        jpeg_create_compress(&info);
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = bitmap.width;
        info.image_height = bitmap.height;
        info.input_components = sizeof(Pixel);
        info.in_color_space = JCS_EXT_RGBA;
        // Needs the input colour space set above, and would reset the quality if it came after it.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = rowOf(bitmap, info.next_scanline);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
    });
    const std::string bytes = encoded ? std::string(reinterpret_cast<char*>(buffer), size) : "";
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace hm
