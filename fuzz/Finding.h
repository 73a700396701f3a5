#pragma once
// How a fuzz target reports a property that does not hold.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

// A property that does not hold: says which and aborts, so libFuzzer keeps the input.
[[noreturn]] inline void Finding(const char* property, const std::string& detail = {}) {
    std::fprintf(stderr, "\nFINDING: %s\n%s\n", property, detail.c_str());
    std::abort();
}

}  // namespace fuzz
