#pragma once
#include "hotfix/Hook.h"
// Marks code of the logger itself, so that engine log lines it produces (a failed write, a
// file that cannot be opened) are not mirrored back into the logger: no recursion.
namespace common {

class LoggerGuard {
public:
    LoggerGuard() : prev_(Flag()) { Flag() = true; }
    ~LoggerGuard() { Flag() = prev_; }
    LoggerGuard(const LoggerGuard&) = delete;
    LoggerGuard& operator=(const LoggerGuard&) = delete;

    static bool InLogger() {
        CORV_HOTFIX_HOOK(bool, "__LoggerGuard__InLogger_Boolean__Delegate", nullptr);
        return Flag();
    }
    static void SetThreadInLogger(bool v) {
        CORV_HOTFIX_HOOK(void, "__LoggerGuard__SetThreadInLogger_Boolean_Void__Delegate", nullptr, v);
        Flag() = v;
    }

private:
    static bool& Flag() {
        CORV_HOTFIX_HOOK(bool&, "__LoggerGuard__Flag_Boolean__Delegate", nullptr);
        thread_local bool inLogger = false;
        return inLogger;
    }
    bool prev_;
};

}  // namespace common
