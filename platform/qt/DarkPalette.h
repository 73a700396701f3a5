#pragma once
// The colours a dark desktop gives Qt programs: what Qt's GTK platform theme hands the
// application for a dark GTK theme (Adwaita-dark on GNOME): Qt's own dark palette for its Fusion
// style up to Qt 6.4, GTK's own colours from Qt 6.5 on. A window drawn without a desktop (on
// Qt's offscreen platform) wears it to look as it does there; the GTK theme test checks it
// against what the desktop really gives.
#include <QPalette>

namespace pf::qt {

QPalette DarkPalette();

}  // namespace pf::qt
