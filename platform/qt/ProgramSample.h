#pragma once
// The program's sample: what its forms' components show (their captions; a form's own caption
// is its title, not the sample), as the program's form resources hold it, before the window
// labels its buttons. What other programs draw, and the font fix, are judged on it.
#include <QString>

#include "fonts/Sample.h"

namespace pf::qt {

// Read from the resources once; empty when the program has no form.
const fonts::Sample& ProgramSample();

// The sample as one caption shows it (the forms' captions all show the same): the text other
// programs' runs are worked out for when the user gives none. Empty when the program has no form.
const QString& ProgramSampleText();

}  // namespace pf::qt
