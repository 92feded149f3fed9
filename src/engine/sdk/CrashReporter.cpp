/*
 * Hooks the engine log and hands each message to the game's callback, keeping errors and
 * exceptions for later reading. Start installs a log sink that feeds Pass, and Stop takes it out.
 * The state sits behind mu_, since messages can come from several threads, and a sinkId_ of 0
 * means not hooked.
 */
#include "engine/sdk/CrashReporter.h"

#include "engine/Log.h"

namespace engine::sdk {
namespace {

// Assert and Exception don't come from here; they reach Pass through direct calls.
LogKind KindOf(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return LogKind::Error;
        case LogLevel::Warning: return LogKind::Warning;
        default: return LogKind::Log;
    }
}

}  // namespace

CrashReporter& CrashReporter::Instance() {
    // Never destroyed: threads may still log while statics go away.
    static CrashReporter* r = new CrashReporter;
    return *r;
}

// The sink holds this, so it has to go before the members do.
CrashReporter::~CrashReporter() { Stop(); }

void CrashReporter::Start(std::string_view appId) {
    std::lock_guard lock(mu_);
    appId_ = appId;
    if (sinkId_ != 0) return;
    sinkId_ = AddLogSink(
        [this](LogLevel level, std::string_view message, std::string_view stack) { Pass(message, stack, KindOf(level)); });
}

void CrashReporter::Stop() {
    int id;
    {
        std::lock_guard lock(mu_);
        // Taking the id under the lock lets just one of two concurrent Stops remove the sink.
        id = sinkId_;
        sinkId_ = 0;
    }
    if (id != 0) RemoveLogSink(id);
}

bool CrashReporter::started() const {
    std::lock_guard lock(mu_);
    return sinkId_ != 0;
}

std::string CrashReporter::appId() const {
    std::lock_guard lock(mu_);
    return appId_;
}

void CrashReporter::SetUserId(std::string_view userId) {
    std::lock_guard lock(mu_);
    userId_ = userId;
}

std::string CrashReporter::userId() const {
    std::lock_guard lock(mu_);
    return userId_;
}

void CrashReporter::SetLogCallback(LogCallback callback) {
    std::lock_guard lock(mu_);
    // Shared, so a Pass already under way keeps the old callback alive when it is replaced here.
    callback_ = callback ? std::make_shared<LogCallback>(std::move(callback)) : nullptr;
}

void CrashReporter::Pass(std::string_view message, std::string_view stack, LogKind kind) {
    std::shared_ptr<LogCallback> cb;
    {
        std::lock_guard lock(mu_);
        if (kind == LogKind::Error || kind == LogKind::Exception) {
            // With 100 kept, the next error pushes out the oldest.
            if (reports_.size() >= kMaxReports) reports_.erase(reports_.begin());
            reports_.push_back({std::string(message), std::string(stack), kind});
        }
        cb = callback_;
    }
    // Outside the lock: the callback may log or reach the reporter again.
    if (cb) (*cb)(message, stack, kind);
}

std::vector<CrashReporter::Report> CrashReporter::Reports() const {
    std::lock_guard lock(mu_);
    return reports_;
}

}  // namespace engine::sdk
