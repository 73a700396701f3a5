#pragma once
// The system's font configuration as other programs load it, with one file of it left out and
// rules of the caller's read in its place: what the user's programs would choose without the
// file, or with other contents in it, worked out in memory without touching the disk.
#include <fontconfig/fontconfig.h>

#include <QString>
#include <QStringList>

#include <string>

namespace pf::fontfix {

// The configuration files fontconfig reads, in the order it reads them (FONTCONFIG_FILE or the
// system's fonts.conf first, then what each includes), as absolute paths.
QStringList ConfigurationFiles();

// The configuration with `file` left out and `rules` (a whole fontconfig document, or nothing)
// read where the file is read, or where it would be read in its directory's order when it does
// not exist, or last when its directory is not read at all; null when the configuration cannot
// be loaded. The caller owns it.
//
// fontconfig has no way to leave a file out, so the configuration is read again file by file,
// each without its <include>s (whose files come in the list anyway), in the order fontconfig
// read them; rules apply in that order, one file's after another's, as when it reads them
// itself.
FcConfig* LoadWithout(const QString& file, const std::string& rules = {});

}  // namespace pf::fontfix
