// The platform Qt is started on, and the refusal when no display answers: the environment of
// each case against a runtime directory holding a live Wayland socket and a stale one. X11 is
// only ever unreachable here (the end-to-end tests run it on a real X server).
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "qt/DisplayCheck.h"
#include "system/Exception.h"

namespace {

namespace fs = std::filesystem;

// A unix socket at path; listening (a compositor that answers) or closed (one that has gone,
// leaving its socket file behind).
int BoundSocket(const fs::path& path, bool listening) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
    if (listening) {
        if (listen(fd, 4) != 0) std::abort();
        return fd;
    }
    close(fd);
    return -1;
}

class DisplayCheckTest : public ::testing::Test {
protected:
    static constexpr const char* kVariables[] = {"DISPLAY",         "WAYLAND_DISPLAY",  "WAYLAND_SOCKET",
                                                 "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"};

    void SetUp() override {
        // A directory of its own, made by mkdtemp: no other process's run shares it.
        std::string pattern = (fs::temp_directory_path() / "display-check-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        runtime_ = pattern;
        live_ = BoundSocket(runtime_ / "wayland-0", true);
        BoundSocket(runtime_ / "gone", false);
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
        }
    }
    void TearDown() override {
        close(live_);
        fs::remove_all(runtime_);
        for (const char* name : kVariables) {
            if (saved_.count(name)) setenv(name, saved_[name].c_str(), 1);
            else unsetenv(name);
        }
    }

    // The environment of a case: only these of the variables above are set; "$RUNTIME" in a
    // value stands for the runtime directory.
    void Environment(const std::map<std::string, std::string>& values) {
        for (const char* name : kVariables) unsetenv(name);
        for (auto [name, value] : values) {
            if (auto at = value.find("$RUNTIME"); at != std::string::npos) value.replace(at, 8, runtime_.string());
            setenv(name.c_str(), value.c_str(), 1);
        }
    }

    fs::path runtime_;
    int live_ = -1;
    std::map<std::string, std::string> saved_;
};

struct Case {
    std::map<std::string, std::string> environment;
    const char* platform;  // the platform chosen, or nullptr for a refusal
    const char* said;      // a part of the refusal's message
};

TEST_F(DisplayCheckTest, ChoosesTheDisplayThatAnswersOrSaysWhatWasTried) {
    const Case cases[] = {
        // A Wayland session, by its display or by its session type; the socket as a name in the
        // runtime directory or as an absolute path.
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, "wayland", ""},
        {{{"WAYLAND_DISPLAY", "$RUNTIME/wayland-0"}}, "wayland", ""},
        {{{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}, {"DISPLAY", ":987"}}, "wayland", ""},
        // No X server, but the user's compositor at libwayland's default socket.
        {{{"XDG_RUNTIME_DIR", "$RUNTIME"}}, "wayland", ""},
        {{{"XDG_RUNTIME_DIR", "$RUNTIME"}, {"DISPLAY", ":987"}}, "wayland", ""},
        // Nothing answers: every display tried is named.
        {{}, nullptr, "DISPLAY is not set; XDG_RUNTIME_DIR is not set for the Wayland display wayland-0"},
        {{{"WAYLAND_DISPLAY", "gone"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}, {"DISPLAY", ":987"}},
         nullptr,
         "/gone; no X server at :987"},
        {{{"WAYLAND_DISPLAY", "nowhere"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, nullptr, "/nowhere; DISPLAY is not set"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr, "XDG_RUNTIME_DIR is not set for the Wayland display wayland-0"},
        {{{"WAYLAND_DISPLAY", ""}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, nullptr, "no Wayland compositor at"},
        {{{"WAYLAND_SOCKET", "987"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, nullptr, "WAYLAND_SOCKET 987 is no open connection"},
        {{{"WAYLAND_DISPLAY", "/" + std::string(200, 'x')}}, nullptr, "the Wayland socket path is too long"},
        // QT_QPA_PLATFORM is the user's choice: kept even when another display would answer.
        {{{"QT_QPA_PLATFORM", "xcb"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, nullptr, "cannot open the display: DISPLAY is not set"},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "gone"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, nullptr, "/gone"},
        {{{"QT_QPA_PLATFORM", "xcb;wayland-egl:option"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, "wayland-egl:option", ""},
        {{{"QT_QPA_PLATFORM", ";xcb;;wayland"}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, "wayland", ""},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen", ""},
        {{{"QT_QPA_PLATFORM", ""}, {"XDG_RUNTIME_DIR", "$RUNTIME"}}, "wayland", ""},
    };
    for (const Case& c : cases) {
        Environment(c.environment);
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        SCOPED_TRACE(described);
        if (c.platform) {
            try {
                EXPECT_EQ(pf::qt::DisplayCheck::ChoosePlatform(), c.platform);
            } catch (const EDisplayError& error) {
                ADD_FAILURE() << error.what();
            }
            continue;
        }
        try {
            const std::string chosen = pf::qt::DisplayCheck::ChoosePlatform();
            ADD_FAILURE() << "chose " << chosen;
        } catch (const EDisplayError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("cannot open the display: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.said), std::string::npos) << message;
        }
    }
}

}  // namespace
