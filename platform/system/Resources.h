#pragma once
// Resources embedded in the executable (see cmake/EmbedResources.cmake): bytes looked up by
// type and by name or numeric ID.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "system/Text.h"

namespace pf {

enum class ResType : std::uint16_t { Icon = 3, RcData = 10, GroupIcon = 14, Manifest = 24 };

// A resource name (compared without regard to ASCII case) or a numeric ID.
class ResId {
public:
    ResId(int id) : id_(id) {}
    ResId(const char* name);
    ResId(std::string_view name) : ResId(std::string(name).c_str()) {}
    bool IsName() const { return !name_.empty(); }
    bool operator==(const ResId&) const = default;
    std::string ToString() const;

private:
    std::string name_;  // upper-case; empty for an ID
    int id_ = 0;
};

// One embedded resource; constructing it makes it known to FindResource. The generated
// sources define one per resource at namespace scope.
class ResourceRegistration {
public:
    ResourceRegistration(ResType type, ResId id, std::span<const unsigned char> bytes);
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;
    ~ResourceRegistration();

private:
    friend std::optional<std::span<const unsigned char>> TryFindResource(ResType, const ResId&);
    friend std::vector<std::span<const unsigned char>> ResourcesOf(ResType);
    ResType type_;
    ResId id_;
    std::span<const unsigned char> bytes_;
    ResourceRegistration* next_;
};

std::optional<std::span<const unsigned char>> TryFindResource(ResType type, const ResId& id);
// Throws EResNotFound ("resource not found: RCDATA TFORM1").
std::span<const unsigned char> FindResource(ResType type, const ResId& id);

// Every embedded resource of a type, in no particular order.
std::vector<std::span<const unsigned char>> ResourcesOf(ResType type);

const char* ResTypeName(ResType type);

}  // namespace pf
