/*
 * Keeps the embedded resources in an intrusive linked list: a registration links itself in at the
 * front when constructed and out when destroyed, and lookups walk from the head. Only spans are
 * stored and handed out, so the bytes must outlive their use.
 */
#include "system/Resources.h"

#include <cctype>

#include "system/Exception.h"

namespace pf {
namespace {

// A function-local static, so the head is initialized even if a registration in another source
// file is constructed first.
ResourceRegistration*& Head() {
    static ResourceRegistration* head = nullptr;
    return head;
}

}  // namespace

ResId::ResId(const char* name) : name_(name) {
    for (char& c : name_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string ResId::ToString() const { return IsName() ? name_ : "#" + std::to_string(id_); }

ResourceRegistration::ResourceRegistration(ResType type, ResId id,
                                           std::span<const unsigned char> bytes)
    : type_(type), id_(std::move(id)), bytes_(bytes), next_(Head()) {
    Head() = this;
}

ResourceRegistration::~ResourceRegistration() {
    // p points at the link itself, the head or a node's next_, so unlinking the first node needs
    // no separate case.
    for (ResourceRegistration** p = &Head(); *p; p = &(*p)->next_) {
        if (*p == this) {
            *p = next_;
            break;
        }
    }
}

std::optional<std::span<const unsigned char>> TryFindResource(ResType type, const ResId& id) {
    for (const ResourceRegistration* r = Head(); r; r = r->next_) {
        // Of two registrations with equal type and id, the later one is nearer the head and wins.
        if (r->type_ == type && r->id_ == id) return r->bytes_;
    }
    return std::nullopt;
}

std::vector<std::span<const unsigned char>> ResourcesOf(ResType type) {
    std::vector<std::span<const unsigned char>> found;
    for (const ResourceRegistration* r = Head(); r; r = r->next_)
        if (r->type_ == type) found.push_back(r->bytes_);
    return found;
}

std::span<const unsigned char> FindResource(ResType type, const ResId& id) {
    if (auto bytes = TryFindResource(type, id)) return *bytes;
    throw EResNotFound(AnsiString("resource not found: " + std::string(ResTypeName(type)) + " " +
                                  id.ToString()));
}

const char* ResTypeName(ResType type) {
    switch (type) {
        case ResType::Icon: return "ICON";
        case ResType::RcData: return "RCDATA";
        case ResType::GroupIcon: return "GROUP_ICON";
        case ResType::Manifest: return "MANIFEST";
    }
    return "type";
}

}  // namespace pf
