#pragma once
// Icon files and icon resources. An .ico file holds a directory and its images; as resources,
// the directory becomes a group icon whose entries name ICON resources by ID instead of file
// offsets, as a resource compiler stores them.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace pf {

using Bytes = std::vector<unsigned char>;

struct IconResources {
    Bytes group;                // the group icon resource
    std::vector<Bytes> images;  // the ICON resources, with IDs firstId, firstId + 1, ...
};

// Splits an .ico file; throws EConvertError when it is malformed.
IconResources SplitIconFile(std::span<const unsigned char> ico, int firstId = 1);

// The images of a group icon in its order, looked up by ID; throws EConvertError when the
// group is malformed or an image is missing or of another size than the group says.
std::vector<std::span<const unsigned char>> GroupIconImages(
    std::span<const unsigned char> group,
    const std::function<std::optional<std::span<const unsigned char>>(int id)>& image);

// An icon image as 32-bit pixels 0xAARRGGBB (not premultiplied), row by row from the top.
struct IconBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// An icon image stored as PNG rather than as a bitmap.
bool IsPngIconImage(std::span<const unsigned char> image);

// Decodes an icon image stored as a bitmap: its header, colour table, colour bits (1, 4, 8, 24
// or 32 bits per pixel, uncompressed) and transparency mask. Throws EConvertError, naming what
// is wrong, when the image is malformed or of another kind.
IconBitmap DecodeIconBitmap(std::span<const unsigned char> image);

}  // namespace pf
