#pragma once
// Markers for start-up measurements (bench/startup.sh), active only when the environment
// variable PF_STARTUP_PROBE is set:
// - Mark(phase) prints "startup-mark <phase> <CLOCK_MONOTONIC in ns>" to standard error;
// - once a top-level window has received its first paint event and that repaint has been
//   flushed, and the window system has processed every request up to then, it prints
//   "startup-probe <CLOCK_MONOTONIC in ns> <peak resident memory so far, KiB>" and quits the
//   event loop.
// Qt only and header only, so that a plain Qt program can carry the very same markers.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace pf::qt {

class StartupProbe : public QObject {
public:
    static bool Requested() {
        static const bool requested = std::getenv("PF_STARTUP_PROBE") != nullptr;
        return requested;
    }

    // The time a phase of start-up was reached: "main", "qapp" (application object
    // constructed), "shown" (the main window created and shown, event loop about to run).
    static void Mark(const char* phase) {
        if (!Requested()) return;
        std::fprintf(stderr, "startup-mark %s %lld\n", phase, Now());
        std::fflush(stderr);
    }

    // Call once the application object exists; without the variable this does nothing else.
    static void InstallIfRequested() {
        if (Requested()) qApp->installEventFilter(new StartupProbe(qApp));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // The window's paint event is the first of one synchronous repaint that ends by
            // flushing the backing store to the window; the zero timer runs after all of it.
            QTimer::singleShot(0, this, &StartupProbe::Report);
        }
        return false;
    }

private:
    using QObject::QObject;

    static long long Now() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

    // VmHWM of /proc/self/status: the most the process has held up to the first frame (the
    // launcher's rusage tells it only up to the exit); -1 where the system tells none.
    static long long PeakResidentKiB() {
        long long kib = -1;
        if (FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status))
                if (std::sscanf(line, "VmHWM: %lld", &kib) == 1) break;
            std::fclose(status);
        }
        return kib;
    }

    void Report() {
        QGuiApplication::sync();  // a round trip: the server has handled the frame
        const long long now = Now();  // before the peak is read: the time is the frame's
        std::fprintf(stderr, "startup-probe %lld %lld\n", now, PeakResidentKiB());
        std::fflush(stderr);
        QCoreApplication::quit();
    }
};

}  // namespace pf::qt
