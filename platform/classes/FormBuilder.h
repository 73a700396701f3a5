#pragma once
// Builds objects from a description: creates each component by class name with the root as
// owner (and its container as parent, for controls), sets properties by name, binds the root's
// fields by name, resolves references once everything exists, then completes loading by calling
// Loaded on the root first and on each new component in order. On any failure everything it
// created is destroyed, the root's fields are null again, and an EReadError subclass names the
// component path, the property and the byte offset.
#include <span>

#include "classes/Component.h"
#include "classes/FormStream.h"

namespace pf {

// While one is in force on this thread, the descriptions loaded give its text as the Caption of
// each component (not the root: the window's title stays) whose stored description sets one,
// after the component's stored properties and so before Loaded. The text goes through the
// property as a stored wide value does: a narrow Caption gets it in the ANSI code page, what the
// code page cannot hold as its replacement character. A job's own text thus stands in for the
// sample the program's form carries, and the program labels it as ever. Scopes nest: the inner
// one's text is in force until it ends.
class CaptionText {
public:
    explicit CaptionText(WideString text);
    ~CaptionText();
    CaptionText(const CaptionText&) = delete;
    CaptionText& operator=(const CaptionText&) = delete;

    // The text in force, or null.
    static const WideString* Current();

private:
    WideString text_;
    const CaptionText* outer_;
};

void LoadDescription(TComponent& root, const FormNode& description);
// Reads the binary stream first (ReadFormStream).
void LoadDescription(TComponent& root, std::span<const unsigned char> stream);

}  // namespace pf
