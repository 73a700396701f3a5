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

// Rebuilds an .ico file from a group icon, looking its images up by ID; throws
// EConvertError when the group is malformed or an image is missing.
Bytes BuildIconFile(std::span<const unsigned char> group,
                    const std::function<std::optional<std::span<const unsigned char>>(int id)>& image);

}  // namespace pf
