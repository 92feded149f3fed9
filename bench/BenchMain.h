#pragma once
// A benchmark program whose run can fail: a bench that could not measure what it is for (the
// client never reached its screen, a feature's data never landed) calls Fail(), one whose
// figures miss a goal it holds to calls Fault(), and the program's main (Main() below, instead
// of the library's) then exits non-zero, so that the brief run of the sanitizer build fails
// too, not only the benchmark's row of the report.
//
// RunInChild runs a bench's client in a child process of its own, its figures back through a pipe.
#include <benchmark/benchmark.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>

namespace bench_main {

inline bool& Failed() {
    static bool failed = false;
    return failed;
}

// Marks the run failed, the reason on standard error; the benchmark's figures are still reported
// (for a goal the figures missed, which they show).
inline void Fault(const std::string& why) {
    Failed() = true;
    std::fprintf(stderr, "bench failed: %s\n", why.c_str());
}

// Marks the run failed and skips the benchmark with the reason (also on standard error).
inline void Fail(benchmark::State& state, const std::string& why) {
    Fault(why);
    state.SkipWithError(why.c_str());
    for (auto _ : state) {
    }
}

inline int Main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Failed() ? 1 : 0;
}

// Every byte of data through fd; false when the pipe closed or failed first.
inline bool WriteAll(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = write(fd, p, n);
        if (w <= 0) return false;
        p += w;
        n -= size_t(w);
    }
    return true;
}

inline bool ReadAll(int fd, void* data, size_t n) {
    char* p = static_cast<char*>(data);
    while (n > 0) {
        const ssize_t r = read(fd, p, n);
        if (r <= 0) return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

// How a child's run ended, as its parent saw it.
struct ChildEnd {
    bool started = false;   // the pipe and the process were made
    bool received = false;  // the parent read the child's figures whole
    bool exitedZero = false;
};

// Runs send(fd) in a child process, which then ends with _exit (0 when send returned true): the
// client's managers live for the process, as in the game, so one start-up per process, and the
// routines a run stopped mid-way leaves waiting are reclaimed with the process instead of being
// reported as leaks. The parent reads the figures with receive(fd) and waits for the child.
template <class Send, class Receive>
ChildEnd RunInChild(Send&& send, Receive&& receive) {
    ChildEnd end;
    int fds[2];
    if (pipe(fds) != 0) return end;
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return end;
    }
    if (pid == 0) {
        close(fds[0]);
        _exit(send(fds[1]) ? 0 : 3);
    }
    end.started = true;
    close(fds[1]);
    end.received = receive(fds[0]);
    close(fds[0]);
    int status = 0;
    end.exitedZero = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return end;
}

}  // namespace bench_main
