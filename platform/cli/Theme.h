#pragma once
// The desktop's colours the picture job draws a window in; apart from the job, as the offscreen
// window (Offscreen.h) is drawn in them too.

namespace pf::cli {

// Its usual light ones, or a dark theme's.
enum class Theme { Light, Dark };

}  // namespace pf::cli
