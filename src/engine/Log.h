#pragma once
// The engine log: one sink list for the whole process. Thread-safe.
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* LogLevelName(LogLevel level);

// message, stack (may be empty), level. Sinks must not block for long.
using LogSink = std::function<void(LogLevel, std::string_view message, std::string_view stack)>;

void Log(LogLevel level, std::string_view message, std::string_view stack = {});

inline void LogDebug(std::string_view m) { Log(LogLevel::Debug, m); }
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

template <class... A>
void LogF(LogLevel level, fmt::format_string<A...> f, A&&... args) {
    Log(level, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogErrorF(fmt::format_string<A...> f, A&&... args) {
    Log(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogWarningF(fmt::format_string<A...> f, A&&... args) {
    Log(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
}
template <class... A>
void LogInfoF(fmt::format_string<A...> f, A&&... args) {
    Log(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
}

// Returns an id for RemoveLogSink.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

// The built-in stderr sink prints from this level up (default Info; CORV_LOG_LEVEL=debug|info|warning|error).
void SetStderrLevel(LogLevel level);

// Collects every line logged while it lives; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    bool Contains(std::string_view fragment) const;
    bool ContainsAt(LogLevel level, std::string_view fragment) const;
    size_t Count(LogLevel level) const;
    void Clear();

private:
    struct State;
    std::shared_ptr<State> state_;
    int id_;
};

}  // namespace engine
