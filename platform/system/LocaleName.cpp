/*
 * Narrows views of the input to language, territory and modifier, and copies only at the end, when
 * each part gets its case.
 */
#include "system/LocaleName.h"

#include <cctype>

namespace pf {
namespace {

std::string AsciiCased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& ch : out) {
        auto byte = static_cast<unsigned char>(ch);
        ch = static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
    }
    return out;
}

}  // namespace

LocaleName ParseLocaleName(std::string_view name) {
    std::string_view modifier;
    if (auto at = name.find('@'); at != std::string_view::npos) {
        modifier = name.substr(at + 1);
        modifier = modifier.substr(0, modifier.find('.'));
        name = name.substr(0, at);
    }
    name = name.substr(0, name.find('.'));
    auto separator = name.find_first_of("_-");
    std::string_view territory =
        separator == std::string_view::npos ? "" : name.substr(separator + 1);
    return {AsciiCased(name.substr(0, separator), false), AsciiCased(territory, true),
            AsciiCased(modifier, false)};
}

}  // namespace pf
