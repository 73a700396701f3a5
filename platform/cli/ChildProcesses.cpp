#include "cli/ChildProcesses.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace pf::cli {
namespace {

// Moves this process to the n-th of the processors it may run on (modulo their number), and lets
// it run on all of them again from there.
void SpreadOver(std::size_t n) {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
    std::size_t k = n % std::size_t(CPU_COUNT(&allowed));
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed) || k-- != 0) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);  // moves there now
        break;
    }
    sched_setaffinity(0, sizeof allowed, &allowed);
}

void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

}  // namespace

ChildProcesses::~ChildProcesses() {
    for (Running& running : children_) Wait(running, true);
}

std::size_t ChildProcesses::Start(const std::function<int()>& work, std::optional<std::size_t> processor) {
    Running& running = children_.emplace_back();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        running.child.startError = errno;
        return children_.size() - 1;
    }
    // What this process has buffered is written once, not again by each child.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // A child ends with its parent, however the parent ends (a signal to it alone included),
        // even when the parent ended before this line.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(2);
        // The other children's pipes are theirs and this process's: a child holding one open
        // would keep its writer from learning that no one reads it any more.
        for (Running& other : children_) Close(other.output);
        close(fds[0]);
        if (processor) SpreadOver(*processor);
        dup2(fds[1], STDOUT_FILENO);
        close(fds[1]);
        int status = 2;
        try {
            status = work();
        } catch (...) {  // the parent says that this child failed
        }
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    const int error = errno;
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        running.child.startError = error;
    } else {
        running.pid = pid;
        running.output = fds[0];
    }
    return children_.size() - 1;
}

void ChildProcesses::Finish() {
    std::vector<pollfd> open;
    for (const Running& running : children_) open.push_back({running.output, POLLIN, 0});
    std::size_t left = 0;
    for (const pollfd& p : open) left += p.fd >= 0 ? 1 : 0;
    bool heard = true;
    while (left > 0 && heard) {
        if (poll(open.data(), open.size(), -1) < 0) {
            heard = errno == EINTR;
            continue;
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                children_[i].child.output.append(buffer, n);
            } else if (n == 0 || errno != EINTR) {
                Close(children_[i].output);
                open[i].fd = -1;
                --left;
            }
        }
    }
    // When the outputs could not be read to their ends, the children still writing would wait
    // for ever: they are killed, and fail.
    for (Running& running : children_) Wait(running, running.output >= 0);
}

void ChildProcesses::Wait(Running& running, bool kill) {
    Close(running.output);
    if (running.pid < 0) return;
    if (kill) ::kill(running.pid, SIGKILL);
    int status = 0;
    pid_t waited;
    while ((waited = waitpid(running.pid, &status, 0)) < 0 && errno == EINTR) {
    }
    running.child.succeeded = waited == running.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // Not the SIGKILL this process sent itself.
    if (waited == running.pid && WIFSIGNALED(status) && !kill) running.child.signal = WTERMSIG(status);
    running.pid = -1;
}

}  // namespace pf::cli
