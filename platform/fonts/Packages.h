#pragma once
// Which installed package a file belongs to.
#include <QHash>
#include <QString>
#include <QStringList>

namespace pf::fonts {

// The package that owns each file (or the file it links to), as dpkg's database of installed
// files has it: $DPKG_ADMINDIR (as dpkg-query takes it), else /var/lib/dpkg, info/*.list. A file
// no package owns (none under the user's home does), or with no dpkg at all, is not in the
// answer. Read here rather than through dpkg-query -S, which loads every package's list and
// its status into memory first (a quarter of a second on a desktop's thousand packages, more
// than the whole report): the lists are searched as they are, font packages' first, until every
// file is found.
QHash<QString, QString> PackageOwners(const QStringList& files);

}  // namespace pf::fonts
