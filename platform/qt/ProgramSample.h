#pragma once
// The program's sample: what its forms' components show (their captions; a form's own caption
// is its title, not the sample), as the program's form resources hold it, before the window
// labels its buttons. What other programs draw, and the font fix, are judged on it.
#include "fonts/Sample.h"

namespace pf::qt {

// Read from the resources once; empty when the program has no form.
const fonts::Sample& ProgramSample();

}  // namespace pf::qt
