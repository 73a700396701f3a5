#pragma once
// A marker for start-up measurements (bench/startup.sh). Only when the environment variable
// PF_STARTUP_PROBE is set: once a top-level window has received its first paint event and
// that repaint has been flushed, and the window system has processed every request up to then,
// it prints "startup-probe <CLOCK_MONOTONIC in ns>" to standard error and quits the event loop.
// Qt only and header only, so that a plain Qt program can carry the very same marker.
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
    // Call once the application object exists; without the variable this does nothing else.
    static void InstallIfRequested() {
        if (std::getenv("PF_STARTUP_PROBE")) qApp->installEventFilter(new StartupProbe(qApp));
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

    void Report() {
        QGuiApplication::sync();  // a round trip: the server has handled the frame
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "startup-probe %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stderr);
        QCoreApplication::quit();
    }
};

}  // namespace pf::qt
