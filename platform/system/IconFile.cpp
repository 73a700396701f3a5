#include "system/IconFile.h"

#include <string>

#include "system/Exception.h"

namespace pf {
namespace {

constexpr std::size_t kDirSize = 6;        // reserved, type (1 = icon), count
constexpr std::size_t kFileEntrySize = 16;  // ... bytes in image, offset in file
constexpr std::size_t kGroupEntrySize = 14; // ... bytes in image, resource ID

unsigned Read16(std::span<const unsigned char> b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t Read32(std::span<const unsigned char> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void Put16(Bytes& out, unsigned v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

[[noreturn]] void Fail(const char* what, const std::string& why) {
    throw EConvertError(AnsiString(std::string(what) + ": " + why));
}

// The directory header shared by files and groups; returns the number of entries.
unsigned ReadDirectory(std::span<const unsigned char> bytes, std::size_t entrySize, const char* what) {
    if (bytes.size() < kDirSize) Fail(what, "shorter than its header");
    if (Read16(bytes, 0) != 0 || Read16(bytes, 2) != 1) Fail(what, "not an icon directory");
    unsigned count = Read16(bytes, 4);
    if (count == 0) Fail(what, "no images");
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
        if (offset > ico.size() || size > ico.size() - offset) {
            Fail("icon file", "image " + std::to_string(i) + " lies outside the file");
        }
        out.group.insert(out.group.end(), ico.begin() + entry, ico.begin() + entry + 12);
        Put16(out.group, static_cast<unsigned>(firstId) + i);
        out.images.emplace_back(ico.begin() + offset, ico.begin() + offset + size);
    }
    return out;
}

Bytes BuildIconFile(std::span<const unsigned char> group,
                    const std::function<std::optional<std::span<const unsigned char>>(int id)>& image) {
    const unsigned count = ReadDirectory(group, kGroupEntrySize, "group icon");
    Bytes out(group.begin(), group.begin() + kDirSize);
    std::vector<std::span<const unsigned char>> images;
    std::uint32_t offset = kDirSize + count * kFileEntrySize;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t entry = kDirSize + i * kGroupEntrySize;
        const int id = static_cast<int>(Read16(group, entry + 12));
        auto bytes = image(id);
        if (!bytes) Fail("group icon", "image #" + std::to_string(id) + " is missing");
        if (bytes->size() != Read32(group, entry + 8)) Fail("group icon", "image #" + std::to_string(id) + " has the wrong size");
        out.insert(out.end(), group.begin() + entry, group.begin() + entry + 12);
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(bytes->size());
        images.push_back(*bytes);
    }
    for (auto bytes : images) out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

}  // namespace pf
