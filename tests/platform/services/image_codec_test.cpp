/*
 * Encodes small generated pictures and decodes them again, exactly for PNG and within a tolerance
 * for JPEG, then checks that damaged or oversized data yields no picture. Expected colours follow
 * from a pixel's position in the gradient.
 */
#include "platform/services/image_codec.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

// Red is four times the column and green four times the row, wrapping past 255 from 64 pixels on.
Bitmap gradient(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bitmap.at(x, y) = {uint8_t(x * 4), uint8_t(y * 4), 30, uint8_t(x + y)};
    }
    return bitmap;
}

TEST(ImageCodec, PngKeepsEveryPixel) {
    const Bitmap picture = gradient(50, 33);
    const std::string bytes = encodePng(picture);
    EXPECT_EQ(readImageSize(bytes), ImageSize(50, 33));
    // PNG ignores the request for four eighths and comes back whole. Alpha runs from 0 to 81 here,
    // so colours multiplied by alpha on the way would not come back equal.
    EXPECT_TRUE(decodeImage(bytes, 4).value().pixels == picture.pixels);
    EXPECT_FALSE(canDecodeSmaller(bytes));
}

TEST(ImageCodec, JpegKeepsThePictureAtEachScale) {
    const std::string bytes = encodeJpeg(gradient(64, 48));
    EXPECT_EQ(readImageSize(bytes), ImageSize(64, 48));
    EXPECT_TRUE(canDecodeSmaller(bytes));
    for (const int eighths : {8, 7, 5, 4, 3, 2, 1}) {
        const Bitmap picture = decodeImage(bytes, eighths).value();
        ASSERT_EQ(ImageSize(picture.width, picture.height), ImageSize(64 * eighths / 8, 48 * eighths / 8));
        // The same spot at each scale, column 48 and row 16 of the original, so red is near 192
        // and green near 64. At one eighth the pixel stands for columns 48 to 55, whose mean red
        // is 206; the tolerance covers that.
        const Pixel pixel = picture.at(48 * eighths / 8, 16 * eighths / 8);
        EXPECT_NEAR(pixel.r, 192, 20);
        EXPECT_NEAR(pixel.g, 64, 20);
        EXPECT_EQ(pixel.a, 255);
    }
}

TEST(ImageCodec, RubbishAndGiantsAreNoPicture) {
    const std::string png = encodePng(gradient(200, 200));
    const std::string jpeg = encodeJpeg(gradient(200, 200));
    // One pixel over the limit in width but a single row high, so the refusal is for the side and
    // not for the amount of memory.
    const Bitmap tooWide(kLongestImageSide + 1, 1);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a web page", "<html>Not found</html>"},
        {"a PNG's signature", png.substr(0, 8)},
        {"half a PNG", png.substr(0, png.size() / 2)},
        {"half a JPEG", jpeg.substr(0, jpeg.size() / 2)},
        {"a giant PNG", encodePng(tooWide)},
        {"a giant JPEG", encodeJpeg(tooWide)},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_FALSE(decodeImage(bytes)) << fault;
}

}  // namespace
}  // namespace hm
