#pragma once
// The game's log. Lines carry a local time stamp and a level tag and go only to the log file
// (LogWriter); engine log messages are mirrored into the same file. Filtering and formatting
// run on the caller's thread, the file write on the writer's thread.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace Tavik::Util {

class LogWriter;

enum class LogLevel : int32_t {
    NONE = 0,
    DEBUG = 1,
    INFO = 2,
    WARNING = 4,
    ERROR = 8,
    EXCEPT = 16,
    CRITICAL = 32,
};

const char* LogLevelName(LogLevel level);

class LoggerHelper {
public:
    using Loc = std::source_location;
    static constexpr bool SHOW_STACK = true;

    static int CurrentLogLevels();
    static void SetCurrentLogLevels(int levels);
    static std::string DebugFilterStr();
    static void SetDebugFilterStr(std::string filter);
    static uint64_t Index();

    static void Debug(std::string_view message, bool isShowStack = SHOW_STACK, int user = 0,
                      Loc loc = Loc::current());
    // Debug with a filter: written when DebugFilterStr is empty or equals the filter.
    static void DebugWithFilter(std::string_view filter, std::string_view message, bool isShowStack = SHOW_STACK,
                                bool logInPhone = false, Loc loc = Loc::current());
    static void Info(std::string_view message, bool isShowStack = SHOW_STACK, bool logInPhone = false,
                     Loc loc = Loc::current());
    static void Warning(std::string_view message, bool isShowStack = SHOW_STACK, bool logInPhone = false,
                        Loc loc = Loc::current());
    // These two count as one frame of the stack they write (never inlined).
    [[gnu::noinline]] static void Error(std::string_view message, bool isShowStack = SHOW_STACK,
                                        bool logInPhone = false, Loc loc = Loc::current());
    [[gnu::noinline]] static void Critical(std::string_view message, bool isShowStack = SHOW_STACK,
                                           Loc loc = Loc::current());
    // The messages of the exception and of those nested in it, then the stack where it is
    // reported (a C++ exception carries no trace of its own).
    [[gnu::noinline]] static void Except(const std::exception& ex, std::string_view message = {},
                                         Loc loc = Loc::current());
    // Mirror of an engine log message (kind: engine::sdk::LogKind).
    static void ProcessExceptionReport(std::string_view message, std::string_view stackTrace, int engineKind);

    static void Release();
    static void ReleaseEmpty();
    static void CloseOrOpenM_fs() { ReleaseEmpty(); }
    // A new writer, on the file of the current date.
    static void Newm_logWriter();
    static void UploadLogFile() {}
    static std::shared_ptr<LogWriter> Writer();
    // Waits until queued lines are in the file (tests, shutdown).
    static void Flush();

    // "{Class}.{Method}(): " of a call site; empty when it names no class.
    static std::string GetStackInfo(const Loc& loc);
    // The call stack from the caller of the logging operation outward, one frame a line.
    [[gnu::noinline]] static std::string GetStacksInfo(const Loc& loc);

private:
    static void Log(std::string_view message, LogLevel level, bool writeEditorLog = true, bool logInPhone = false);
    static bool Enabled(LogLevel level);
};

}  // namespace Tavik::Util
