#include "qt/SignalCloser.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "system/Exception.h"

namespace pf::qt {
namespace {

// The end of the socket pair the handler writes to; -1 while no SignalCloser exists.
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free descriptor");

// Async-signal-safe: one write that never blocks (the socket is non-blocking; when it is full,
// bytes are waiting already and this one is not needed), errno left as it was.
extern "C" void OnTerminationSignal(int) {
    const int savedErrno = errno;
    const int fd = g_writeEnd.load();
    if (fd >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

const std::vector<int>& SignalCloser::Signals() {
    static const std::vector<int> handled = {SIGTERM, SIGINT, SIGHUP};
    return handled;
}

SignalCloser::SignalCloser(std::function<void()> close) : close_(std::move(close)) {
    if (g_writeEnd.load() >= 0) throw Exception("signals are already handled by another closer");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_) != 0) {
        throw Exception(AnsiString(std::string("cannot create the socket pair for signals: ") + std::strerror(errno)));
    }
    g_writeEnd.store(sockets_[1]);
    for (int signal : Signals()) {
        struct sigaction previous {};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;  // the caller wants it ignored, as nohup does
        struct sigaction action {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
        previous_.emplace_back(signal, previous);
    }
}

SignalCloser::~SignalCloser() {
    StopListening();
    for (const auto& [signal, previous] : previous_) ::sigaction(signal, &previous, nullptr);
    g_writeEnd.store(-1);
    ::close(sockets_[0]);
    ::close(sockets_[1]);
}

void SignalCloser::Listen() {
    if (notifier_) return;
    notifier_ = std::make_unique<QSocketNotifier>(sockets_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
}

void SignalCloser::StopListening() { notifier_.reset(); }

void SignalCloser::Read() {
    char bytes[64];
    while (::read(sockets_[0], bytes, sizeof bytes) > 0) {
    }
    // Signals that come while the close runs (it may run an event loop of its own) wait for
    // the next round.
    notifier_->setEnabled(false);
    close_();
    if (notifier_) notifier_->setEnabled(true);
}

}  // namespace pf::qt
