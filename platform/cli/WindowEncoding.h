#pragma once
// A window made offscreen as a process sends it to its parent: the report's JSON, then its
// buttons' form captions (which the picture shows and the JSON, a public form, leaves out), and
// whether a face supports each locale's language (which the JSON says as the packages that would
// cover it, named by the parent: LocaleReport::languageSupported), then the picture's pixels as they are (a picture's PNG would cost more to make and read than the
// pipe to carry).
#include <QByteArray>

#include "cli/Offscreen.h"

namespace pf::cli {

QByteArray EncodeWindow(const OffscreenWindow& window);
// Throws Exception, in the messages' language, for bytes cut short or damaged, and as
// report::ReadReport for a report it refuses.
OffscreenWindow DecodeWindow(const QByteArray& bytes);

}  // namespace pf::cli
