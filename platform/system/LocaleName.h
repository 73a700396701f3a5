#pragma once
// A POSIX locale name, language[_territory][.codeset][@modifier], in its parts: what the code
// page a locale implies and the messages' language are read from, parsed the one way.
#include <string>
#include <string_view>

namespace pf {

struct LocaleName {
    std::string language;   // lower case; empty for an empty name
    std::string territory;  // upper case; empty for none
    std::string modifier;   // lower case; empty for none

    // The C locale under any of its names: "C", "POSIX" (with a codeset or not), or none set.
    bool IsC() const { return language.empty() || language == "c" || language == "posix"; }
};

// The parts of a name; the territory may follow the language after '_' or '-'.
LocaleName ParseLocaleName(std::string_view name);

}  // namespace pf
