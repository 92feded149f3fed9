/*
 * Takes lines from WriteLog into one process-wide queue, whose single thread calls each writer's
 * m_logWriter and so Write, where echo, closed state, size cap and file output are handled under a
 * shared lock. Each queued job shares ownership of its writer, so a replaced writer lives until
 * its last line is done. Release and ReleaseEmpty do not wait for the queue: call Flush first when
 * lines already queued must reach the file.
 */
#include "common/LogWriter.h"

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/DateTime.h"
#include "common/LoggerGuard.h"
#include "common/LoggerHelper.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "hotfix/Hook.h"

namespace Tavik::Util {

namespace {

std::mutex& Locker() {
    static std::mutex m;  // one lock for every writer's file work
    return m;
}

// Atomic because it is set without the file lock. A new value counts from the next line written,
// but a writer that has already reached its cap stays stopped.
std::atomic<uint64_t> gCapBytes{LogWriter::kDefaultDailyCapBytes};

struct Job {
    std::shared_ptr<LogWriter> writer;
    std::string msg;
    LogLevel level;
    bool echo;
};

// The background writer: one thread, lines written in queue order.
class Queue {
public:
    static Queue& Get() {
        static Queue* q = [] {
            auto* created = new Queue();  // lives to the end of the process
            // The worker is detached and would be cut off at process exit, so a normal exit first
            // waits for the queued lines.
            std::atexit([] { Get().Drain(); });
            return created;
        }();
        return *q;
    }

    void Push(Job job) {
        {
            std::lock_guard lk(m_);
            jobs_.push_back(std::move(job));
            ++queued_;
            // Tested under m_, so that two first callers cannot start two workers and lose the
            // line order.
            if (!started_) {
                started_ = true;
                std::thread([this] { Run(); }).detach();
            }
        }
        cv_.notify_one();
    }

    void Drain() {
        std::unique_lock lk(m_);
        // Lines queued during the wait do not extend it: with 10 queued and 7 written it returns
        // after 3 more. The worker must not call this, since its current line is not yet counted
        // and it would wait for itself.
        uint64_t target = queued_;
        done_cv_.wait(lk, [&] { return written_ >= target; });
    }

private:
    void Run() {
        // The flag is per thread, so setting it once covers all engine log lines this worker
        // causes.
        common::LoggerGuard::SetThreadInLogger(true);
        std::unique_lock lk(m_);
        for (;;) {
            cv_.wait(lk, [&] { return !jobs_.empty(); });
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // The lock is released during file work, so Push does not wait for the disk.
            lk.unlock();
            job.writer->m_logWriter(job.msg, job.level, job.echo);
            // Drops the writer before the line is counted. This may be the last owner, and its
            // destructor then closes the file outside the lock.
            job = Job{};
            lk.lock();
            ++written_;
            done_cv_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable cv_, done_cv_;
    std::deque<Job> jobs_;
    uint64_t queued_ = 0, written_ = 0;
    bool started_ = false;
};

}  // namespace

std::shared_ptr<LogWriter> LogWriter::Create() {
    std::shared_ptr<LogWriter> w(new LogWriter());
    w->Open();
    return w;
}

LogWriter::~LogWriter() {
    if (m_fs) std::fclose(m_fs);
}

void LogWriter::Open() {
    common::LoggerGuard guard;
    m_logPath = engine::paths::DataFolder() / "log";
    std::string date = common::DateTime::LocalNow().Format("yyyyMMdd");
    std::string name = m_logFileName;
    name.replace(name.find("{0}"), 3, date);
    m_logFilePath = m_logPath / name;
    std::error_code ec;
    std::filesystem::create_directories(m_logPath, ec);
    if (ec) {
        engine::LogErrorF("log folder {} cannot be created: {}", m_logPath.string(), ec.message());
        return;
    }
    m_fs = std::fopen(m_logFilePath.c_str(), "ab");
    if (!m_fs) {
        engine::LogErrorF("log file {} cannot be opened: {}", m_logFilePath.string(),
                          std::generic_category().message(errno));
        return;
    }
    // The file is opened for appending, so a second start on the same day must count what is
    // already there towards the cap. A size that cannot be read counts as 0.
    auto size = std::filesystem::file_size(m_logFilePath, ec);
    bytes_ = ec ? 0 : uint64_t(size);
}

void LogWriter::WriteLog(std::string msg, LogLevel level, bool writeEditorLog) {
    Queue::Get().Push(Job{shared_from_this(), std::move(msg), level, writeEditorLog});
}

void LogWriter::ReportFailure(const std::string& what) {
    // Reported once until a line succeeds again, and never mirrored back into this file.
    if (failureReported_) return;
    failureReported_ = true;
    common::LoggerGuard guard;
    engine::LogError(what);
}

void LogWriter::Write(const std::string& msg, LogLevel level, bool writeEditorLog) {
    std::lock_guard lk(Locker());
    // The echo comes before the file checks, so a closed or full writer still echoes.
    if (writeEditorLog) {
        common::LoggerGuard guard;
        switch (level) {
            case LogLevel::DEBUG:
            case LogLevel::INFO: engine::LogInfo(msg); break;
            case LogLevel::WARNING: engine::LogWarning(msg); break;
            case LogLevel::ERROR:
            case LogLevel::EXCEPT:
            case LogLevel::CRITICAL: engine::LogError(msg); break;
            default: break;
        }
    }
    if (cleared_) return;
    // A writer whose file never opened stays quiet here, because Open has already reported it.
    if (released_ || !m_fs) {
        if (released_) ReportFailure("log line lost: the log file is closed");
        return;
    }
    if (capReached_) return;
    // Room for the notice is kept, so the day's file ends by saying why it stops.
    static constexpr char kNotice[] = "log file reached its size limit for the day; later lines are dropped\n";
    uint64_t cap = gCapBytes.load();
    // The notice takes 69 bytes. With a cap of 1000 and 900 bytes used, a 30-character line just
    // fits (900 + 30 + 1 + 69 = 1000); one of 31 characters brings the notice instead.
    if (bytes_ + msg.size() + 1 + (sizeof kNotice - 1) > cap) {
        capReached_ = true;
        // False when the file was already nearly full at opening or the cap was lowered; the file
        // then ends without the notice.
        if (bytes_ + sizeof kNotice - 1 <= cap) {
            std::fwrite(kNotice, 1, sizeof kNotice - 1, m_fs);
            std::fflush(m_fs);
            bytes_ += sizeof kNotice - 1;
        }
        return;
    }
    size_t n = std::fwrite(msg.data(), 1, msg.size(), m_fs);
    // Counts as written only when text, newline and flush all succeed; the first failure skips the
    // rest.
    bool ok = n == msg.size() && std::fputc('\n', m_fs) != EOF && std::fflush(m_fs) == 0;
    if (!ok) {
        ReportFailure("log line lost: " + std::generic_category().message(errno));
        std::clearerr(m_fs);
        return;
    }
    bytes_ += msg.size() + 1;
    failureReported_ = false;
}

void LogWriter::Release() {
    std::lock_guard lk(Locker());
    if (m_fs) std::fclose(m_fs);
    m_fs = nullptr;
    released_ = true;
}

void LogWriter::ReleaseEmpty() {
    std::lock_guard lk(Locker());
    if (m_fs) std::fclose(m_fs);
    m_fs = nullptr;
    cleared_ = true;
}

void LogWriter::Flush() {
    Queue::Get().Drain();
}

void LogWriter::SetDailyCapBytes(uint64_t bytes) {
    gCapBytes.store(bytes);
}

}  // namespace Tavik::Util
