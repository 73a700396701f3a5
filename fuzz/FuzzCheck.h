#pragma once
// What the form targets share: the text form's round trip.
#include <string>
#include <vector>

#include "Finding.h"
#include "classes/FormStream.h"
#include "system/Exception.h"

namespace fuzz {

// Prints a node the reader accepted (or the parser produced), compiles the text and prints the
// stream it gives: every step must succeed and both texts must be the same. Returns the stream
// compiled from the text.
inline std::vector<std::uint8_t> CheckTextForm(const pf::FormNode& node) {
    std::string text, again;
    std::vector<std::uint8_t> stream;
    try {
        text = pf::PrintFormText(node);
        stream = pf::WriteFormStream(pf::ParseFormText(text));
        again = pf::PrintFormText(pf::ReadFormStream(stream));
    } catch (const Exception& e) {
        Finding("a description does not go through its text form", std::string(e.what()) + "\n" + text);
    }
    if (again != text) Finding("the text form changes when compiled and printed again", text + "----\n" + again);
    return stream;
}

}  // namespace fuzz
