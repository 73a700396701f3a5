// Icon bitmaps, decoded without a toolkit: colours through their table, rows stored bottom up,
// the transparency mask, and malformed images refused with the reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "system/Exception.h"
#include "system/IconFile.h"

namespace {

using Bytes = std::vector<unsigned char>;

void Put(Bytes& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// A bitmap header for a WIDTH x HEIGHT image (the header counts colour bits and mask twice).
Bytes Header(int width, int height, int bits, std::uint32_t colours = 0, std::uint32_t compression = 0) {
    Bytes out;
    Put(out, 40, 4);
    Put(out, static_cast<std::uint32_t>(width), 4);
    Put(out, static_cast<std::uint32_t>(2 * height), 4);
    Put(out, 1, 2);
    Put(out, static_cast<std::uint32_t>(bits), 2);
    Put(out, compression, 4);
    for (int i = 0; i < 3; ++i) Put(out, 0, 4);  // size of the bits, resolution
    Put(out, colours, 4);
    Put(out, 0, 4);
    return out;
}

// 3 x 2 pixels, 4 bits each, with a table of three colours; the top row is 0 1 2, the bottom
// row 2 1 0, and the mask leaves the top-left pixel transparent.
Bytes FourBitImage() {
    Bytes out = Header(3, 2, 4, 3);
    Put(out, 0x000000FF, 4);  // blue, as blue green red reserved
    Put(out, 0x0000FF00, 4);  // green
    Put(out, 0x00FF0000, 4);  // red
    const Bytes colourRows = {0x21, 0x00, 0, 0,   // bottom row: 2 1 0
                              0x01, 0x20, 0, 0};  // top row: 0 1 2
    out.insert(out.end(), colourRows.begin(), colourRows.end());
    const Bytes maskRows = {0x00, 0, 0, 0,   // bottom row: all shown
                            0x80, 0, 0, 0};  // top row: the first pixel is transparent
    out.insert(out.end(), maskRows.begin(), maskRows.end());
    return out;
}

TEST(IconBitmap, ColoursComeThroughTheTableTopRowFirstAndTheMaskHidesPixels) {
    const pf::IconBitmap bitmap = pf::DecodeIconBitmap(FourBitImage());
    ASSERT_EQ(bitmap.width, 3);
    ASSERT_EQ(bitmap.height, 2);
    const std::vector<std::uint32_t> expected = {0x000000FF, 0xFF00FF00, 0xFFFF0000,
                                                 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
    EXPECT_EQ(bitmap.pixels, expected);
}

// 32-bit colours bring their own alpha; only when every alpha is 0 does the mask decide.
TEST(IconBitmap, ThirtyTwoBitAlphaWinsOverTheMaskUnlessItIsEmpty) {
    for (std::uint32_t alpha : {0x80u, 0x00u}) {
        Bytes image = Header(1, 1, 32);
        Put(image, (alpha << 24) | 0x123456, 4);
        Put(image, 0x00000000, 4);  // mask: shown
        const pf::IconBitmap bitmap = pf::DecodeIconBitmap(image);
        EXPECT_EQ(bitmap.pixels.at(0), (alpha ? alpha << 24 : 0xFF000000u) | 0x123456) << alpha;
    }
}

TEST(IconBitmap, MalformedImagesAreRefusedWithTheReason) {
    Bytes truncated = FourBitImage();
    truncated.pop_back();
    Bytes badIndex = FourBitImage();
    badIndex[40 + 12] = 0x31;  // colour 3 of a table of three
    const struct {
        const char* what;
        Bytes image;
        const char* reason;
    } cases[] = {
        {"empty", {}, "shorter than its header"},
        {"truncated", truncated, "truncated"},
        {"zero width", Header(0, 2, 4), "bad size"},
        {"odd stored height", [] { Bytes b = Header(2, 2, 4); b[8] = 3; return b; }(), "bad size"},
        {"too wide", Header(300, 2, 4), "bad size"},
        {"16 bits per pixel", Header(2, 2, 16), "16 bits per pixel"},
        {"compressed", Header(2, 2, 8, 0, 1), "compressed bitmap"},
        {"colour outside its table", badIndex, "colour 3 is not in its table"},
        {"PNG image", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "shorter than its header"},
    };
    for (const auto& c : cases) {
        try {
            pf::DecodeIconBitmap(c.image);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("icon image: ", 0), 0u) << e.what();
        }
    }
    EXPECT_TRUE(pf::IsPngIconImage(cases[8].image));
    EXPECT_FALSE(pf::IsPngIconImage(FourBitImage()));
}

}  // namespace
