#pragma once
// The application manifest, read at start-up as an operating system's loader reads it.
#include <optional>
#include <span>

namespace pf::qt {

struct ManifestInfo {
    // The manifest declares a dependency on version 6 of the common controls: controls are
    // drawn in the user's visual style rather than the classic one.
    bool visualStyles = false;
};

// Parses a manifest document with an XML parser; throws Exception naming line and column when
// it is not well-formed or not an assembly manifest. No manifest means no visual styles.
ManifestInfo ReadManifest(std::optional<std::span<const unsigned char>> document);

}  // namespace pf::qt
