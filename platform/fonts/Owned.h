#pragma once
// fontconfig's objects owned as any other: one deleter that knows how each kind is let go, so a
// pointer is freed the one right way on every path, an early return or an exception included.
#include <fontconfig/fontconfig.h>

#include <memory>

namespace pf::fonts {

struct FcRelease {
    void operator()(FcConfig* p) const { FcConfigDestroy(p); }
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
    void operator()(FcFontSet* p) const { FcFontSetDestroy(p); }
    void operator()(FcObjectSet* p) const { FcObjectSetDestroy(p); }
    void operator()(FcCharSet* p) const { FcCharSetDestroy(p); }
    void operator()(FcStrSet* p) const { FcStrSetDestroy(p); }
    void operator()(FcStrList* p) const { FcStrListDone(p); }
    void operator()(FcLangSet* p) const { FcLangSetDestroy(p); }
};

template <typename T>
using Owned = std::unique_ptr<T, FcRelease>;

}  // namespace pf::fonts
