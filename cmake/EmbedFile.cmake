# Writes a C++ source that registers the bytes of IN as a resource (see EmbedResources.cmake).
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR size "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
if(NAME MATCHES "^[0-9]+$")
  set(id "pf::ResId(${NAME})")
else()
  string(TOUPPER "${NAME}" upper)
  set(id "pf::ResId(\"${upper}\")")
endif()
file(WRITE ${OUT}.tmp "// Generated from ${IN}; do not edit.
#include \"system/Resources.h\"

namespace {
alignas(8) const unsigned char data[${size} + 1] = {
    ${bytes}0};
const pf::ResourceRegistration registration(pf::ResType(${TYPE}), ${id},
                                            std::span<const unsigned char>(data, ${size}));
}  // namespace
")
file(RENAME ${OUT}.tmp ${OUT})
