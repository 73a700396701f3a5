#pragma once
// The picture command: the window under each locale asked for (the current one when none is),
// drawn without a display, in one PNG with what draws each line (Picture.h). Exit status as the
// report's: 0 when every character of every caption has a font, 1 when some character has none,
// 2 for a picture that could not be made or written (and then no file is left behind).
#include <string>

#include "cli/CommandLine.h"

namespace pf::cli {

int RunPicture(const CommandLine& command, const std::string& program, const ProgramRunner& runProgram);

}  // namespace pf::cli
