#pragma once
// The one place that changes the user's files: the program's file written whole or not at all,
// or removed. Written to a temporary file of the program's own name beside it, checked, synced
// and renamed over it, so that a full disk, a kill or a crash leaves the old file or the new one,
// never a part; the directories it needs made private (0700) below a home that exists; the file
// never writable by others whatever the umask. Several runs at once each see the others'
// directories as theirs too and never remove what another made. Throws FixError naming the
// file and the reason; nothing on disk has changed then (bar empty directories it made and
// could not remove).
#include <QByteArray>

#include "fontfix/UserRule.h"

namespace pf::fontfix {

// Writes contents to place.file.
void WriteWhole(const UserRulePlace& place, const QByteArray& contents);

// Removes place.file; false when there is none.
bool RemoveFile(const UserRulePlace& place);

}  // namespace pf::fontfix
