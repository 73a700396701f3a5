#pragma once
// Processes forked from this one, each running a function of this program and sending what it
// makes back on its standard output, a pipe to its parent. The libraries loaded stay loaded: a
// child starts at once, with nothing read again.
//
// The outputs are read all at once, as they come, so that no child waits on a full pipe while
// another is read; then every child is waited for. A pool that ends before (its owner returned
// early, or threw) kills and waits for the children it still has: none is left running, none a
// zombie.
#include <QByteArray>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <sys/types.h>

namespace pf::cli {

class ChildProcesses {
public:
    // How a child ended, once Finish has read and waited for it.
    struct Child {
        int startError = 0;      // errno's reason when it could not be started (then it sent nothing)
        QByteArray output;       // all it wrote on its standard output
        bool succeeded = false;  // it exited, with status 0
        int signal = 0;          // the signal that ended it, when one did (and not this process's own kill)
        bool Started() const { return startError == 0; }
    };

    ChildProcesses() = default;
    ~ChildProcesses();
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;

    // Forks a child that runs work with its standard output on a pipe to this process, and exits
    // with the status work returns (2 when it throws); moved at once to the processor-th of the
    // processors it may run on (modulo their number) when that is given, since the scheduler
    // spreads forked processes only later. The child's index, in the order started; a child that could not be
    // started has one too, with its reason.
    std::size_t Start(const std::function<int()>& work, std::optional<std::size_t> processor = std::nullopt);

    // Reads every child's output until each has closed it, then waits for each. Once only.
    void Finish();

    std::size_t Size() const { return children_.size(); }
    const Child& operator[](std::size_t i) const { return children_[i].child; }

private:
    struct Running {
        pid_t pid = -1;  // -1 once waited for, or when it never started
        int output = -1;
        Child child;
    };
    // Waits for a child, killed first when kill is set, and records how it ended.
    static void Wait(Running& running, bool kill);

    std::vector<Running> children_;
};

}  // namespace pf::cli
