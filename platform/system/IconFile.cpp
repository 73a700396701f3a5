/*
 * Converts icon files to icon resources and decodes bitmap images into 32-bit pixels.
 * SplitIconFile rewrites an .ico directory so that its entries carry IDs, and GroupIconImages
 * walks such a directory and asks the caller's lookup for the image behind each ID. Both start
 * with ReadDirectory, which checks the header and the directory's length before any entry is read.
 * DecodeIconBitmap takes a single image in bitmap form, and IsPngIconImage lets a caller tell PNG
 * images apart first. Malformed input ends in Fail, which throws EConvertError.
 */
#include "system/IconFile.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "system/Exception.h"

namespace pf {
namespace {

constexpr std::size_t kDirSize = 6;        // reserved, type (1 = icon), count
constexpr std::size_t kFileEntrySize = 16;  // ... bytes in image, offset in file
constexpr std::size_t kGroupEntrySize = 14; // ... bytes in image, resource ID

// Little-endian reads with no bounds check of their own: the caller must already know that the
// last byte, at + 1 here and at + 3 in Read32, lies inside the span.
unsigned Read16(std::span<const unsigned char> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t Read32(std::span<const unsigned char> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void Put16(Bytes& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

[[noreturn]] void Fail(const char* what, const std::string& why) {
    throw EConvertError(AnsiString(std::string(what) + ": " + why));
}

// The directory header shared by files and groups; returns the number of entries.
unsigned ReadDirectory(std::span<const unsigned char> bytes, std::size_t entrySize, const char* what) {
    // The size test has to come first, because the reads below touch bytes 0 to 5.
    if (bytes.size() < kDirSize) Fail(what, "shorter than its header");
    if (Read16(bytes, 0) != 0 || Read16(bytes, 2) != 1) Fail(what, "not an icon directory");
    unsigned count = Read16(bytes, 4);
    if (count == 0) Fail(what, "no images");
    // Two images need 6 + 2 * 16 = 38 bytes in a file and 6 + 2 * 14 = 34 in a group.
    if (bytes.size() < kDirSize + count * entrySize) Fail(what, "truncated directory");
    return count;
}

}  // namespace

IconResources SplitIconFile(std::span<const unsigned char> ico, int firstId) {
    IconResources out;
    const unsigned count = ReadDirectory(ico, kFileEntrySize, "icon file");
    out.group.assign(ico.begin(), ico.begin() + kDirSize);
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = kDirSize + i * kFileEntrySize;
        const std::uint32_t size = Read32(ico, entry + 8), offset = Read32(ico, entry + 12);
        // Comparing size with what remains after offset avoids the sum offset + size, which could
        // wrap around in 32 bits.
        if (offset > ico.size() || size > ico.size() - offset) {
            Fail("icon file", "image " + std::to_string(i) + " lies outside the file");
        }
        // Both kinds of entry share their first 12 bytes, which end with the image size. The
        // 4-byte offset then gives way to a 2-byte ID, so 16 bytes become 14.
        out.group.insert(out.group.end(), ico.begin() + entry, ico.begin() + entry + 12);
        Put16(out.group, static_cast<unsigned>(firstId) + i);
        out.images.emplace_back(ico.begin() + offset, ico.begin() + offset + size);
    }
    return out;
}

// The result holds the spans the lookup returned, not copies, so the memory behind them must
// outlive it.
std::vector<std::span<const unsigned char>> GroupIconImages(
    std::span<const unsigned char> group,
    const std::function<std::optional<std::span<const unsigned char>>(int id)>& image) {
    const unsigned count = ReadDirectory(group, kGroupEntrySize, "group icon");
    std::vector<std::span<const unsigned char>> images;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = kDirSize + i * kGroupEntrySize;
        const int id = static_cast<int>(Read16(group, entry + 12));
        auto bytes = image(id);
        if (!bytes) Fail("group icon", "image #" + std::to_string(id) + " is missing");
        if (bytes->size() != Read32(group, entry + 8)) Fail("group icon", "image #" + std::to_string(id) + " has the wrong size");
        images.push_back(*bytes);
    }
    return images;
}

bool IsPngIconImage(std::span<const unsigned char> image) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return image.size() >= sizeof kSignature && std::equal(std::begin(kSignature), std::end(kSignature), image.begin());
}

IconBitmap DecodeIconBitmap(std::span<const unsigned char> image) {
    constexpr const char* what = "icon image";
    constexpr std::size_t kInfoHeaderSize = 40;  // the bitmap info header
    // Every fixed-offset read below ends by byte 35, so this one test covers them.
    if (image.size() < kInfoHeaderSize) Fail(what, "shorter than its header");
    const std::uint32_t headerSize = Read32(image, 0);
    const auto width = static_cast<std::int32_t>(Read32(image, 4));
    const auto doubleHeight = static_cast<std::int32_t>(Read32(image, 8));  // colour bits and mask
    const unsigned bits = Read16(image, 14);
    const std::uint32_t compression = Read32(image, 16), used = Read32(image, 32);
    if (headerSize < kInfoHeaderSize || headerSize > image.size()) Fail(what, "bad header size " + std::to_string(headerSize));
    // The stored height counts colour rows and mask rows together: a 32 x 32 icon says 64, hence
    // the even number and the doubled limit. The limits also keep the size arithmetic below small.
    if (width <= 0 || width > 256 || doubleHeight <= 0 || doubleHeight > 512 || doubleHeight % 2 != 0) {
        Fail(what, "bad size " + std::to_string(width) + " x " + std::to_string(doubleHeight) + "/2");
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) Fail(what, std::to_string(bits) + " bits per pixel");
    if (compression != 0) Fail(what, "compressed bitmap (" + std::to_string(compression) + ")");
    // Up to 8 bits per pixel, a count of zero means a full table, so 4 bits give 1 << 4 = 16
    // entries of four bytes each.
    const std::size_t colours = bits > 8 ? 0 : used ? used : 1u << bits;
    if (colours > 256) Fail(what, std::to_string(colours) + " colours in the table");

    const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(doubleHeight / 2);
    const std::size_t table = headerSize, colourBits = table + 4 * colours;
    // Rows are padded to whole 32-bit units. With w = 17 and 4 bits, 68 bits round up to 3 units
    // or 12 bytes, and the mask row takes 4 bytes.
    const std::size_t colourStride = (w * bits + 31) / 32 * 4, maskStride = (w + 31) / 32 * 4;
    const std::size_t mask = colourBits + colourStride * h;
    // The mask comes last, so this check covers all table, colour and mask reads in the loops
    // below.
    if (image.size() < mask + maskStride * h) Fail(what, "truncated (" + std::to_string(image.size()) + " bytes)");

    IconBitmap out{width, static_cast<int>(h), std::vector<std::uint32_t>(w * h)};
    bool anyAlpha = false;
    for (std::size_t y = 0; y < h; ++y) {
        const std::size_t row = colourBits + (h - 1 - y) * colourStride;  // stored bottom up
        for (std::size_t x = 0; x < w; ++x) {
            std::uint32_t pixel;
            if (bits == 32) {
                pixel = Read32(image, row + 4 * x);
                // One pixel with non-zero alpha is enough to make the image's own alpha count and
                // the mask be ignored.
                anyAlpha = anyAlpha || (pixel >> 24) != 0;
            } else if (bits == 24) {
                const std::size_t at = row + 3 * x;
                pixel = 0xFF000000u | image[at] | (image[at + 1] << 8) | (static_cast<std::uint32_t>(image[at + 2]) << 16);
            } else {
                const std::size_t bit = x * bits;
                // The leftmost pixel sits in the highest bits of its byte. For 4 bits and x = 3,
                // bit is 12, so byte 1 is shifted by 8 - 4 - 4 = 0 and its low half is the index.
                const unsigned index = (image[row + bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A table may hold fewer colours than the bit depth can address, so an index can
                // point past its end.
                if (index >= colours) Fail(what, "colour " + std::to_string(index) + " is not in its table");
                pixel = 0xFF000000u | (Read32(image, table + 4 * index) & 0xFFFFFFu);
            }
            out.pixels[y * w + x] = pixel;
        }
    }
    // The mask makes pixels transparent, unless 32-bit colours carry an alpha channel of their own.
    if (!anyAlpha) {
        for (std::size_t y = 0; y < h; ++y) {
            const std::size_t row = mask + (h - 1 - y) * maskStride;
            for (std::size_t x = 0; x < w; ++x) {
                // A set mask bit clears the alpha and keeps the colour; a clear bit forces full
                // opacity, which 32-bit pixels need here because their alpha is all zero.
                if ((image[row + x / 8] >> (7 - x % 8)) & 1) out.pixels[y * w + x] &= 0x00FFFFFFu;
                else out.pixels[y * w + x] |= 0xFF000000u;
            }
        }
    }
    return out;
}

}  // namespace pf
