#pragma once
// The Qt platform plugin to start, chosen before Qt starts: Qt ends the process when the display
// of the plugin it picks cannot be reached, so each candidate is tried here first, cheaply (a
// bare xcb connection for X11, a bare connect to the compositor's socket for Wayland).
#include <memory>
#include <string>

namespace pf::qt {

class DisplayCheck {
public:
    // The platform, with any arguments, to hand to Qt:
    // - QT_QPA_PLATFORM set: its first entry (a list is separated by ';') whose display answers;
    //   platforms without a display (offscreen, vnc, ...) always answer;
    // - otherwise Qt's own order: Wayland, then X11, when the session is a Wayland one
    //   (WAYLAND_DISPLAY set, or XDG_SESSION_TYPE=wayland), else X11 alone; and when X11 does
    //   not answer either, Wayland at libwayland's default socket (wayland-0 in XDG_RUNTIME_DIR),
    //   the display every Wayland client of this user's session connects to.
    // Throws EDisplayError, saying what was tried (in the messages' language, l10n/Translations.h,
    // where the ANSI code page holds it), when no display answers.
    static std::string ChoosePlatform() { return Choose().platform; }

    // The same, with the connection that found the X server answering still open: an X server
    // whose last client leaves resets itself, and makes the next one wait tens of milliseconds,
    // so the connection is to be closed only once Qt has opened its own.
    struct Choice {
        std::string platform;
        std::shared_ptr<void> connection;
    };
    static Choice Choose();
};

}  // namespace pf::qt
