#pragma once
// A stored form description with a text of one's own in place of its components' captions.
#include "classes/FormStream.h"
#include "system/Text.h"

namespace pf {

// The description with the text as the Caption of each component (not the root: the window's
// title stays) whose description sets one, where it sets it, as a wide value: the builder gives
// it to a narrow Caption in the ANSI code page, what the code page cannot hold as its
// replacement character, as it gives any stored wide value. A Unicode control stores its caption
// a second time, in UTF-7 (Caption_UTF7), which it reads after the first: that one goes, so that
// the text is the one caption the component is given.
FormNode WithCaptions(FormNode form, const WideString& text);

}  // namespace pf
