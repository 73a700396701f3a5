#pragma once
#include <optional>

#include <QIcon>

namespace pf::qt {

// The icon stored as the group icon resource of that name, with each of its images;
// nothing when there is no such resource. Throws Exception when it cannot be decoded.
std::optional<QIcon> LoadAppIcon(const char* name);

}  // namespace pf::qt
