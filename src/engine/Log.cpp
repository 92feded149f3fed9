/*
 * Writes messages to stderr and hands them to registered sinks. The stderr level filters only the
 * printed line; sinks receive messages of any level. Sinks live in one registry behind a mutex,
 * and LogCapture is itself a sink that stores lines for later queries.
 */
#include "engine/Log.h"
#include "engine/LogLevelQuery.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <strings.h>
#include <vector>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    LogSink sink;
};

struct Registry {
    std::mutex mu;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
};

// Built on first use, so a sink can be added even while other files' static objects are still
// being constructed.
Registry& Reg() {
    static Registry r;
    return r;
}

LogLevel InitialStderrLevel() {
    const char* env = std::getenv("CORV_LOG_LEVEL");
    if (!env) return LogLevel::Info;
    if (!strcasecmp(env, "debug")) return LogLevel::Debug;
    if (!strcasecmp(env, "warning")) return LogLevel::Warning;
    if (!strcasecmp(env, "error")) return LogLevel::Error;
    return LogLevel::Info;
}

// The environment variable is read once, at start-up; later changes go through SetStderrLevel.
std::atomic<int> g_stderrLevel{static_cast<int>(InitialStderrLevel())};

// A sink that logs must not recurse into the log.
thread_local bool t_inLog = false;

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "?";
}

void Log(LogLevel level, std::string_view message, std::string_view stack) {
    // A message logged from inside a sink is dropped entirely, stderr included. The flag is per
    // thread, so other threads keep logging meanwhile.
    if (t_inLog) return;
    t_inLog = true;
    if (static_cast<int>(level) >= g_stderrLevel.load(std::memory_order_relaxed)) {
        std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()), message.data());
    }
    Registry& r = Reg();
    std::vector<SinkEntry> copy;
    {
        std::lock_guard<std::mutex> lock(r.mu);
        // Sinks run on a copy, outside the lock, so a sink may add or remove sinks without a
        // deadlock. The price is that a sink removed during a call on another thread can still be
        // called from that copy.
        copy = r.sinks;
    }
    for (auto& e : copy) {
        try {
            e.sink(level, message, stack);
        } catch (...) {
            // A failing sink must not take the caller down.
        }
    }
    // Reached even when a sink throws, thanks to the catch above; otherwise this thread would stay
    // silent from then on.
    t_inLog = false;
}

int AddLogSink(LogSink sink) {
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mu);
    int id = r.nextId++;
    r.sinks.push_back({id, std::move(sink)});
    return id;
}

void RemoveLogSink(int id) {
    Registry& r = Reg();
    std::lock_guard<std::mutex> lock(r.mu);
    std::erase_if(r.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void SetStderrLevel(LogLevel level) { g_stderrLevel.store(static_cast<int>(level)); }
LogLevel StderrLevel() { return static_cast<LogLevel>(g_stderrLevel.load()); }

struct LogCapture::State {
    mutable std::mutex mu;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : state_(std::make_shared<State>()) {
    // The sink shares ownership of the state and does not capture this, so a call still running
    // while the capture is destroyed writes to live memory.
    auto st = state_;
    id_ = AddLogSink([st](LogLevel level, std::string_view msg, std::string_view) {
        std::lock_guard<std::mutex> lock(st->mu);
        st->lines.push_back({level, std::string(msg)});
    });
}

LogCapture::~LogCapture() { RemoveLogSink(id_); }

// Returns a copy, because other threads may add lines as soon as the lock is released.
std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard<std::mutex> lock(state_->mu);
    return state_->lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(state_->mu);
    for (auto& l : state_->lines)
        if (l.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsAt(LogLevel level, std::string_view fragment) const {
    std::lock_guard<std::mutex> lock(state_->mu);
    for (auto& l : state_->lines)
        if (l.level == level && l.message.find(fragment) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    std::lock_guard<std::mutex> lock(state_->mu);
    size_t n = 0;
    // The comparison yields 0 or 1, so the sum counts the lines of exactly this level, not of
    // higher ones.
    for (auto& l : state_->lines) n += l.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(state_->mu);
    state_->lines.clear();
}

}  // namespace engine
