// Children forked to run a function: every output read whole though each is more than a pipe
// holds, how each ended, a child that cannot be started, and none left behind when the pool
// ends before it has read them.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "cli/ChildProcesses.h"

namespace {

using pf::cli::ChildProcesses;

// More than a pipe holds (64 KiB by default), so that a child blocks until its parent reads.
constexpr std::size_t kLarge = 1 << 20;

std::string Pattern(std::size_t n) {
    std::string bytes(kLarge, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + (i / 4096 + n) % 26);
    return bytes;
}

// Whether this process has no child left, running or a zombie.
bool NoChildLeft() { return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

TEST(ChildProcesses, ReadsEveryOutputWholeAndTellsHowEachEnded) {
    ChildProcesses children;
    const struct {
        int status;
        bool throws;
        bool succeeded;
        int signal = 0;  // one it raises, which ends it
    } cases[] = {{0, false, true}, {3, false, false}, {0, true, false}, {0, false, true}, {0, false, false, SIGABRT}};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        EXPECT_EQ(children.Start(
                      [&] {
                          const std::string bytes = Pattern(n);
                          std::fwrite(bytes.data(), 1, bytes.size(), stdout);
                          if (c.throws) throw std::runtime_error("thrown in the child");
                          std::fflush(stdout);
                          if (c.signal) {
                              std::signal(c.signal, SIG_DFL);
                              std::raise(c.signal);
                          }
                          return c.status;
                      },
                      n),
                  n);
    }
    children.Finish();
    ASSERT_EQ(children.Size(), std::size(cases));
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(children[n].Started());
        EXPECT_EQ(children[n].succeeded, cases[n].succeeded);
        EXPECT_EQ(children[n].signal, cases[n].signal);
        EXPECT_EQ(children[n].output.toStdString(), Pattern(n));  // what it wrote before it threw too
    }
    EXPECT_TRUE(NoChildLeft());
}

// With no file descriptor left for its pipe, a child is not started, and says why; the others
// are read as ever.
TEST(ChildProcesses, SaysWhyAChildCouldNotStart) {
    ChildProcesses children;
    children.Start([] { return std::fputs("first", stdout) < 0; });
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const int next = dup(0);  // the lowest free descriptor
    ASSERT_GE(next, 0);
    close(next);
    rlimit none = limit;
    none.rlim_cur = rlim_t(next);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const std::size_t refused = children.Start([] { return 0; });
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    children.Start([] { return std::fputs("third", stdout) < 0; });
    children.Finish();

    EXPECT_FALSE(children[refused].Started());
    EXPECT_EQ(children[refused].startError, EMFILE);
    EXPECT_FALSE(children[refused].succeeded);
    EXPECT_TRUE(children[0].succeeded);
    EXPECT_EQ(children[0].output, "first");
    EXPECT_EQ(children[2].output, "third");
    EXPECT_TRUE(NoChildLeft());
}

// A pool that ends unread (its owner returned early, or threw) kills and waits for its children:
// one blocked on its full pipe, one that never ends, one that has ended already.
TEST(ChildProcesses, LeavesNoChildBehindWhenItEndsUnread) {
    {
        ChildProcesses children;
        children.Start([] {
            const std::string bytes = Pattern(0);
            for (;;) std::fwrite(bytes.data(), 1, bytes.size(), stdout);
            return 0;
        });
        children.Start([] {
            for (;;) pause();
            return 0;
        });
        children.Start([] { return 0; });
    }
    EXPECT_TRUE(NoChildLeft());
}

// A pool's children end with the process that owns it, however it ends: killed outright, it
// waits for nothing, and a child that never ends would be left to run on. The owner here is a
// process of the test's own, which sends its child's pid and is then killed.
TEST(ChildProcesses, EndWithTheirOwnerKilled) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t owner = fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        close(fds[0]);
        ChildProcesses children;
        children.Start([fds] {
            const pid_t self = getpid();
            (void)!write(fds[1], &self, sizeof self);
            for (;;) pause();
            return 0;
        });
        for (;;) pause();
    }
    close(fds[1]);
    pid_t child = 0;
    ASSERT_EQ(read(fds[0], &child, sizeof child), ssize_t(sizeof child));
    close(fds[0]);
    ASSERT_EQ(kill(owner, SIGKILL), 0);
    ASSERT_EQ(waitpid(owner, nullptr, 0), owner);
    // Dead or a zombie its new parent has still to reap: either way, no longer running.
    const auto ended = [child] {
        std::FILE* status = std::fopen(("/proc/" + std::to_string(child) + "/status").c_str(), "r");
        if (!status) return true;
        char line[256];
        bool zombie = false;
        while (std::fgets(line, sizeof line, status))
            if (std::string(line).rfind("State:", 0) == 0) zombie = std::string(line).find('Z') != std::string::npos;
        std::fclose(status);
        return zombie;
    };
    bool gone = false;
    for (int i = 0; i < 600 && !gone; ++i) {  // up to a minute, for the kernel to deliver it
        gone = ended();
        if (!gone) usleep(100000);
    }
    EXPECT_TRUE(gone) << "the child " << child << " runs on";
    if (!gone) kill(child, SIGKILL);
}

}  // namespace
