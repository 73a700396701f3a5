// startup_launch PROGRAM [ARG...]: runs PROGRAM once with PF_STARTUP_PROBE=1 and prints
//   <ns from exec to the first frame> <peak resident memory in KiB> <CPU time in us>
//   <ns from exec to main> <ns to the application object> <ns to the window shown>
//   <peak resident memory up to the first frame in KiB>
// (the last four are -1 where the program printed no such mark or figure).
// The clock (CLOCK_MONOTONIC) is read just before the program is spawned; the program prints
// its own reading of the same clock and its peak resident memory so far ("startup-probe <ns>
// <KiB>" on standard error) once its first frame has reached the X server, then quits. Peak
// resident memory and CPU time (user and system, up to the program's exit) come from the
// child's rusage. The program's other output on standard error passes through.
// Exit status: 0 done, 1 the program failed or printed no probe, 2 wrong usage.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

extern char** environ;

namespace {

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_launch PROGRAM [ARG...]\n");
        return 2;
    }
    setenv("PF_STARTUP_PROBE", "1", 1);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    pid_t pid = 0;
    const long long start = MonotonicNs();
    if (posix_spawn(&pid, argv[1], &actions, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    close(pipeFds[1]);

    long long frame = -1, framePeak = -1;
    long long marks[3] = {-1, -1, -1};  // main, qapp, shown
    const char* const markNames[3] = {"main", "qapp", "shown"};
    FILE* err = fdopen(pipeFds[0], "r");
    char line[4096];
    while (std::fgets(line, sizeof line, err)) {
        long long value = 0;
        char phase[16] = "";
        if (const int read = std::sscanf(line, "startup-probe %lld %lld", &value, &framePeak); read >= 1) {
            frame = value;
            if (read == 1) framePeak = -1;
        } else if (std::sscanf(line, "startup-mark %15s %lld", phase, &value) == 2) {
            for (int i = 0; i < 3; ++i) {
                if (std::strcmp(phase, markNames[i]) == 0) marks[i] = value - start;
            }
        } else {
            std::fputs(line, stderr);
        }
    }
    std::fclose(err);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || frame < 0) {
        std::fprintf(stderr, "startup_launch: %s ended with status %d and %s\n", argv[1], status,
                     frame < 0 ? "no probe" : "a probe");
        return 1;
    }
    auto micros = [](const timeval& t) { return static_cast<long long>(t.tv_sec) * 1000000LL + t.tv_usec; };
    std::printf("%lld %ld %lld %lld %lld %lld %lld\n", frame - start, usage.ru_maxrss,
                micros(usage.ru_utime) + micros(usage.ru_stime), marks[0], marks[1], marks[2], framePeak);
    return 0;
}
