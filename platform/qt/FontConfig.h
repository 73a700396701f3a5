#pragma once

namespace pf::qt {

// Adds the program's font rules (the RCDATA resource "FONTCONFIG", a fontconfig document, if
// the executable has one) to the process's fontconfig configuration, after the system's own.
// Called before Qt starts, so every font Qt resolves goes through them; nothing is installed
// anywhere.
void LoadFontConfiguration();

}  // namespace pf::qt
