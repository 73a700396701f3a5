#pragma once
// An XSETTINGS manager (xsettingsd) standing in for a desktop's settings daemon in the tests
// that run on a virtual display: it announces a GTK theme, which Qt's GTK platform theme follows.
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace pf::test {

namespace fs = std::filesystem;

// An XSETTINGS manager for screen 0 of $DISPLAY, serving one theme name, until destroyed.
class XSettingsManager {
public:
    // settings: more lines of xsettingsd's configuration, such as Gtk/FontName "Sans 10".
    explicit XSettingsManager(const std::string& themeName, std::string settings = "")
        : config_(OwnFile()), settings_(std::move(settings)) {
        Write(themeName);
        const std::string path = config_.string();
        char* argv[] = {const_cast<char*>("xsettingsd"), const_cast<char*>("-c"), const_cast<char*>(path.c_str()), nullptr};
        if (posix_spawnp(&pid_, "xsettingsd", nullptr, nullptr, argv, environ) != 0) {
            pid_ = 0;
            throw std::runtime_error("xsettingsd cannot be started (is it installed?)");
        }
        if (!WaitForSelectionOwner()) throw std::runtime_error("xsettingsd did not take the XSETTINGS selection");
    }
    ~XSettingsManager() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove(config_);
    }
    // Serves another theme name and tells the clients, as a settings daemon does.
    void SetThemeName(const std::string& themeName) {
        Write(themeName);
        kill(pid_, SIGHUP);
    }

private:
    void Write(const std::string& themeName) { std::ofstream(config_) << "Net/ThemeName \"" << themeName << "\"\n" << settings_; }

    static bool WaitForSelectionOwner() {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        bool owned = false;
        if (!xcb_connection_has_error(connection)) {
            const char name[] = "_XSETTINGS_S0";
            auto* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
            for (int i = 0; atom && i < 100 && !owned; ++i) {
                auto* owner = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
                owned = owner && owner->owner != XCB_NONE;
                free(owner);
                if (!owned) QThread::msleep(50);
            }
            free(atom);
        }
        xcb_disconnect(connection);
        return owned;
    }

    // A configuration file of its own, made by mkstemps: no other process's run shares it.
    static fs::path OwnFile() {
        std::string pattern = (fs::temp_directory_path() / "pf-xsettingsd-XXXXXX.conf").string();
        const int fd = ::mkstemps(pattern.data(), 5);
        if (fd < 0) throw std::runtime_error("cannot make a file for xsettingsd in " + fs::temp_directory_path().string());
        ::close(fd);
        return pattern;
    }

    fs::path config_;
    std::string settings_;
    pid_t pid_ = 0;
};

}  // namespace pf::test
