#pragma once
// The logger's file: "log_yyyyMMdd.txt" (local date at creation) in the "log" folder of the
// writable data folder. Lines are written by one background thread, in the order they were
// queued, each flushed at once. A day's file stops growing at its size cap (one notice line
// is written, later lines are dropped) so a logging loop cannot fill the storage.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "hotfix/Hook.h"

namespace Tavik::Util {

enum class LogLevel : int32_t;

class LogWriter : public std::enable_shared_from_this<LogWriter> {
public:
    // A day's file stops at this size, so a runaway stream of lines cannot fill the device.
    static constexpr uint64_t kDefaultDailyCapBytes = 64ull * 1024 * 1024;

    // Opens (creating the folder) the file of today's local date. A failure is reported to
    // the engine log and the writer then drops its lines.
    static std::shared_ptr<LogWriter> Create();
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Queues one line; returns at once.
    void WriteLog(std::string msg, LogLevel level, bool writeEditorLog);
    // Writes one line now (the queue's worker calls this under the shared lock).
    void Write(const std::string& msg, LogLevel level, bool writeEditorLog);
    // Closes the file; later lines are reported as failed writes.
    void Release();
    // Closes the file; later lines are dropped silently.
    void ReleaseEmpty();
    void UploadTodayLog() {}

    const std::filesystem::path& FilePath() const {
        return m_logFilePath;
    }
    bool IsOpen() const {
        return m_fs != nullptr;
    }

    // What the queue's worker runs for each queued line: this writer's Write.
    std::function<void(const std::string&, LogLevel, bool)> m_logWriter = [this](const std::string& msg, LogLevel level,
                                                                              bool writeEditorLog) {
        Write(msg, level, writeEditorLog);
    };

    // Blocks until every queued line of every writer has been written.
    static void Flush();
    static void SetDailyCapBytes(uint64_t bytes);

private:
    LogWriter() = default;
    void Open();
    void ReportFailure(const std::string& what);

    std::filesystem::path m_logPath;
    std::string m_logFileName = "log_{0}.txt";
    std::filesystem::path m_logFilePath;
    std::FILE* m_fs = nullptr;
    bool released_ = false;      // Release: writes fail and are reported
    bool cleared_ = false;       // ReleaseEmpty: writes are dropped
    bool capReached_ = false;
    bool failureReported_ = false;
    uint64_t bytes_ = 0;
};

}  // namespace Tavik::Util
