#pragma once
// The picture command: the window under each locale asked for (the current one when none is),
// drawn without a display, in one PNG with what draws each line (Picture.h). Exit status as the
// report's: 0 when every character of every caption has a font, 1 when some character has none,
// 2 for a picture that could not be made or written (and then no file is left behind).
//
// Declares --picture FILE with --theme, and reads the report's --locale, --text and --text-file.
#include <optional>
#include <string>
#include <vector>

#include "cli/Job.h"
#include "cli/Theme.h"
#include "system/Text.h"

namespace pf::cli {

const Job& PictureJob();

// What --picture is asked with.
struct PictureOptions {
    std::string picture;               // the file, "-" for standard output
    std::vector<std::string> locales;  // as Locales() gives them (Reporting.h)
    std::vector<Theme> themes{Theme::Light};  // in the order they are drawn
    std::optional<WideString> text;    // as UserText() gives it (Reporting.h); none: the sample

    static PictureOptions Of(const Given& given);
};

int RunPicture(const PictureOptions& command, const std::string& program, const ProgramRunner& runProgram);

}  // namespace pf::cli
