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

void LoadDescription(TComponent& root, const FormNode& description);
// Reads the binary stream first (ReadFormStream).
void LoadDescription(TComponent& root, std::span<const unsigned char> stream);

}  // namespace pf
