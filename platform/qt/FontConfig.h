#pragma once

namespace pf::qt {

// Makes the program's font configuration (the RCDATA resource "FONTCONFIG", a fontconfig
// document, if the executable has one) the process's fontconfig configuration. Called before Qt
// starts, so every font Qt resolves goes through it; nothing is installed anywhere.
void LoadFontConfiguration();

}  // namespace pf::qt
