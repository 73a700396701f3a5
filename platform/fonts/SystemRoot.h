#pragma once
// The file tree of the system a report is about: this machine's ("/"), or another's rooted at a
// directory (a system image, a test's tree). What the report reads of the system that is not
// fontconfig's (its software catalogue: Catalogue.h) it reads under this root, through
// InRoot(), as that system itself would open it.
#include <QString>

namespace pf::fonts {

// The root: PF_SYSTEM_ROOT when it is set and not empty, else "/"; without a trailing slash
// unless it is "/".
QString SystemRoot();

// A path of the system's tree ("/var/lib/swcatalog/yaml/main.yml.gz") as it is opened from this
// one: under root, and where it is a symbolic link, the link followed within the tree (an
// absolute target is the tree's, and ".." stops at its root), as many as 16 links deep; a path
// that is no link, or cannot be read as one, stays as it is. Under "/", the path itself.
QString InRoot(const QString& root, const QString& path);

}  // namespace pf::fonts
