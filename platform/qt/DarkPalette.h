#pragma once
// The colours a dark desktop gives Qt programs: what Qt's GTK platform theme hands the
// application for a dark GTK theme (Adwaita-dark on GNOME), which is Qt's own dark palette for
// its Fusion style. A window drawn without a desktop (on Qt's offscreen platform) wears it to
// look as it does there; the GTK theme test checks it against what the desktop really gives.
#include <QPalette>

namespace pf::qt {

QPalette DarkPalette();

}  // namespace pf::qt
