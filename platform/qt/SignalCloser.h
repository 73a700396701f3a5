#pragma once
// SIGTERM, SIGINT and SIGHUP end the program the way the user's close does, from the event loop.
// A signal handler may do next to nothing, so it only writes one byte into a socket pair; a
// notifier on the other end runs the close once an event loop runs. A signal that arrives
// before then waits in the socket, so it is never lost. A signal that was ignored when the
// program started (as nohup leaves SIGHUP) stays ignored.
#include <csignal>
#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

namespace pf::qt {

class SignalCloser {
public:
    // The signals handled, each unless ignored at start.
    static const std::vector<int>& Signals();

    // Installs the handlers at once; close runs later, inside an event loop, once for each
    // batch of signals. Only one SignalCloser may exist at a time.
    explicit SignalCloser(std::function<void()> close);
    // Gives each signal back the disposition it had before.
    ~SignalCloser();
    SignalCloser(const SignalCloser&) = delete;
    SignalCloser& operator=(const SignalCloser&) = delete;

    // Watches the socket from the event loops; needs the application object. Before this,
    // signals only wait.
    void Listen();
    // Stops watching; must happen while the application object is still there.
    void StopListening();

private:
    void Read();

    std::function<void()> close_;
    int sockets_[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler
    std::vector<std::pair<int, struct sigaction>> previous_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace pf::qt
