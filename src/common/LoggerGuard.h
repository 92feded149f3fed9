#pragma once
// Marks code of the logger itself, so that engine log lines it produces (a failed write, a
// file that cannot be opened) are not mirrored back into the logger: no recursion.
namespace common {

class LoggerGuard {
public:
    LoggerGuard() : prev_(Flag()) { Flag() = true; }
    ~LoggerGuard() { Flag() = prev_; }
    LoggerGuard(const LoggerGuard&) = delete;
    LoggerGuard& operator=(const LoggerGuard&) = delete;

    static bool InLogger() { return Flag(); }
    static void SetThreadInLogger(bool v) { Flag() = v; }

private:
    static bool& Flag() {
        thread_local bool inLogger = false;
        return inLogger;
    }
    bool prev_;
};

}  // namespace common
