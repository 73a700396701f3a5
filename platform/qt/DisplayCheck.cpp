#include "qt/DisplayCheck.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "l10n/Translations.h"
#include "system/CodePage.h"
#include "system/Exception.h"

namespace pf::qt {
namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsSet(const char* name) { return std::getenv(name) != nullptr; }

// "wayland-egl:option" -> "wayland-egl"
std::string PluginName(const std::string& platform) { return platform.substr(0, platform.find(':')); }

// Why a display cannot be reached: a message of context "Display" and what it names; no message
// when the display answers. Said in the messages' language only where it is said.
struct Failure {
    const char* message = nullptr;
    std::optional<std::string> argument;

    explicit operator bool() const { return message != nullptr; }
    bool operator==(const Failure& other) const {
        return std::strcmp(message, other.message) == 0 && argument == other.argument;
    }
    QString In(const l10n::Catalogue& m) const {
        const QString text = m.Translate("Display", message);
        return argument ? text.arg(QString::fromStdString(*argument)) : text;
    }
};

Failure X11Failure(std::shared_ptr<void>& connection) {
    const std::string display = Env("DISPLAY");
    //: Why the window cannot open on X11: the environment names no X display.
    if (display.empty()) return {QT_TRANSLATE_NOOP("Display", "DISPLAY is not set"), {}};
    // A bare connection is enough to know (Xlib's would add round trips on opening and closing).
    xcb_connection_t* xcb = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(xcb);
    connection.reset(xcb, [](void* c) { xcb_disconnect(static_cast<xcb_connection_t*>(c)); });
    if (!failed) return {};
    connection.reset();
    //: %1: the X display asked for, ":0".
    return {QT_TRANSLATE_NOOP("Display", "no X server at %1"), display};
}

// Follows libwayland's rules for finding the compositor: a connection handed over in
// WAYLAND_SOCKET; else WAYLAND_DISPLAY (default wayland-0), an absolute path or a name in
// XDG_RUNTIME_DIR.
Failure WaylandFailure() {
    if (IsSet("WAYLAND_SOCKET")) {
        char* end = nullptr;
        const std::string socket = Env("WAYLAND_SOCKET");
        const long fd = std::strtol(socket.c_str(), &end, 10);
        const bool open = !socket.empty() && *end == '\0' && fd >= 0 && fd <= 0x7fffffff &&
                          fcntl(static_cast<int>(fd), F_GETFD) != -1;
        if (open) return {};
        //: %1: the value of WAYLAND_SOCKET, meant to be a file descriptor.
        return {QT_TRANSLATE_NOOP("Display", "WAYLAND_SOCKET %1 is no open connection"), socket};
    }
    const std::string name = IsSet("WAYLAND_DISPLAY") ? Env("WAYLAND_DISPLAY") : "wayland-0";
    std::string path = name;
    if (name.empty() || name[0] != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        //: %1: the name of the Wayland display, "wayland-0".
        if (runtime.empty()) return {QT_TRANSLATE_NOOP("Display", "XDG_RUNTIME_DIR is not set for the Wayland display %1"), name};
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    //: %1: the path of the Wayland display's socket.
    if (path.size() >= sizeof address.sun_path) return {QT_TRANSLATE_NOOP("Display", "the Wayland socket path is too long: %1"), path};
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    //: %1: the system's reason.
    if (fd < 0) return {QT_TRANSLATE_NOOP("Display", "cannot create a socket: %1"), std::string(std::strerror(errno))};
    // A compositor too busy to accept at once (EAGAIN) is there all the same.
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN;
    close(fd);
    if (answered) return {};
    //: %1: the path of the Wayland display's socket.
    return {QT_TRANSLATE_NOOP("Display", "no Wayland compositor at %1"), path};
}

Failure FailureOf(const std::string& platform, std::shared_ptr<void>& connection) {
    const std::string plugin = PluginName(platform);
    if (plugin == "xcb") return X11Failure(connection);
    if (plugin.rfind("wayland", 0) == 0) return WaylandFailure();
    return {};
}

// The message of a failure is narrow text in the ANSI code page, as every failure's is: in the
// messages' language where that code page holds it (under that language's own locale, say),
// otherwise in English.
AnsiString Refusal(const std::vector<Failure>& tried) {
    const auto in = [&](const l10n::Catalogue& m) {
        QStringList reasons;
        for (const Failure& failure : tried) reasons << failure.In(m);
        //: Separates the reasons why each display tried cannot be reached.
        const QString separator = m.Translate("Display", "; ");
        //: %1: why each display tried cannot be reached.
        return m.Translate("Display", "cannot open the display: %1").arg(reasons.join(separator)).toStdU16String();
    };
    const WideString translated = in(l10n::Messages());
    const AnsiString narrow = Narrow(translated);
    return Widen(narrow) == translated ? narrow : Narrow(in(l10n::Catalogue::English()));
}

}  // namespace

DisplayCheck::Choice DisplayCheck::Choose() {
    std::vector<std::string> candidates;
    const std::string requested = Env("QT_QPA_PLATFORM");
    for (std::size_t start = 0; start < requested.size();) {
        const std::size_t end = std::min(requested.find(';', start), requested.size());
        if (end > start) candidates.push_back(requested.substr(start, end - start));
        start = end + 1;
    }
    if (candidates.empty()) {
        const bool waylandSession = IsSet("WAYLAND_DISPLAY") || Env("XDG_SESSION_TYPE") == "wayland";
        candidates = waylandSession ? std::vector<std::string>{"wayland", "xcb"} : std::vector<std::string>{"xcb", "wayland"};
    }
    std::vector<Failure> tried;
    for (const std::string& platform : candidates) {
        std::shared_ptr<void> connection;
        const Failure failure = FailureOf(platform, connection);
        if (!failure) return {platform, std::move(connection)};
        if (std::find(tried.begin(), tried.end(), failure) == tried.end()) tried.push_back(failure);
    }
    throw EDisplayError(Refusal(tried));
}

}  // namespace pf::qt
