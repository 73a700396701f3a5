// The text form: text that parses must compile to a stream, and that stream must print as text
// that compiles to exactly the same stream again (text -> binary -> text -> binary), printing
// the same text both times. The parser may refuse text only with EParserError.
#include <string_view>

#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pf::FormNode parsed;
    try {
        parsed = pf::ParseFormText(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const EParserError&) {
        return 0;
    }
    std::vector<std::uint8_t> stream;
    pf::FormNode read;
    try {
        stream = pf::WriteFormStream(parsed);
        read = pf::ReadFormStream(stream);
    } catch (const Exception& e) {
        fuzz::Finding("text that parses does not compile to a stream that reads", e.what());
    }
    if (fuzz::CheckTextForm(read) != stream)
        fuzz::Finding("text -> binary -> text -> binary gives another stream");
    return 0;
}
