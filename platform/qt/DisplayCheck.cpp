#include "qt/DisplayCheck.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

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

}  // namespace

std::string DisplayCheck::X11Failure(std::shared_ptr<void>& connection) {
    const std::string display = Env("DISPLAY");
    if (display.empty()) return "DISPLAY is not set";
    // A bare connection is enough to know (Xlib's would add round trips on opening and closing).
    xcb_connection_t* xcb = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(xcb);
    connection.reset(xcb, [](void* c) { xcb_disconnect(static_cast<xcb_connection_t*>(c)); });
    if (!failed) return "";
    connection.reset();
    return "no X server at " + display;
}

// Follows libwayland's rules for finding the compositor: a connection handed over in
// WAYLAND_SOCKET; else WAYLAND_DISPLAY (default wayland-0), an absolute path or a name in
// XDG_RUNTIME_DIR.
std::string DisplayCheck::WaylandFailure() {
    if (IsSet("WAYLAND_SOCKET")) {
        char* end = nullptr;
        const std::string socket = Env("WAYLAND_SOCKET");
        const long fd = std::strtol(socket.c_str(), &end, 10);
        const bool open = !socket.empty() && *end == '\0' && fd >= 0 && fd <= 0x7fffffff &&
                          fcntl(static_cast<int>(fd), F_GETFD) != -1;
        return open ? "" : "WAYLAND_SOCKET " + socket + " is no open connection";
    }
    const std::string name = IsSet("WAYLAND_DISPLAY") ? Env("WAYLAND_DISPLAY") : "wayland-0";
    std::string path = name;
    if (name.empty() || name[0] != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty()) return "XDG_RUNTIME_DIR is not set for the Wayland display " + name;
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return "the Wayland socket path is too long: " + path;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::string("cannot create a socket: ") + std::strerror(errno);
    // A compositor too busy to accept at once (EAGAIN) is there all the same.
    const bool answered = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EAGAIN;
    close(fd);
    return answered ? "" : "no Wayland compositor at " + path;
}

std::string DisplayCheck::Failure(const std::string& platform, std::shared_ptr<void>& connection) {
    const std::string plugin = PluginName(platform);
    if (plugin == "xcb") return X11Failure(connection);
    if (plugin.rfind("wayland", 0) == 0) return WaylandFailure();
    return "";
}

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
    std::string tried;
    for (const std::string& platform : candidates) {
        std::shared_ptr<void> connection;
        const std::string failure = Failure(platform, connection);
        if (failure.empty()) return {platform, std::move(connection)};
        if (tried.find(failure) == std::string::npos) tried += (tried.empty() ? "" : "; ") + failure;
    }
    throw EDisplayError(AnsiString("cannot open the display: " + tried));
}

}  // namespace pf::qt
