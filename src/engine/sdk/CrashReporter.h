#pragma once
// Stand-in for the crash-reporting SDK: started with an application id, told the user
// id, and passing every engine log message to the game's log callback as (message,
// stack, kind). Errors and exceptions are kept as reports (the latest kMaxReports).
// The callback runs on whichever thread logged, as the real service's does.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// The engine's log kinds as the game's callback sees them.
enum class LogKind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class CrashReporter {
public:
    using LogCallback = std::function<void(std::string_view message, std::string_view stack, LogKind kind)>;
    struct Report {
        std::string message, stack;
        LogKind kind;
    };
    static constexpr std::size_t kMaxReports = 100;

    static CrashReporter& Instance();
    CrashReporter() = default;
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Hooks the engine log; a second Start only replaces the application id.
    void Start(std::string_view appId);
    void Stop();
    bool started() const;
    std::string appId() const;

    void SetUserId(std::string_view userId);
    std::string userId() const;

    // An empty callback removes it.
    void SetLogCallback(LogCallback callback);

    // Passes one message as the engine's log would (for exceptions and tests).
    void Pass(std::string_view message, std::string_view stack, LogKind kind);
    std::vector<Report> Reports() const;

private:
    mutable std::mutex mu_;
    int sinkId_ = 0;
    std::string appId_, userId_;
    std::shared_ptr<LogCallback> callback_;
    std::vector<Report> reports_;
};

}  // namespace engine::sdk
