/*
 * Filters log calls by a level mask, builds a tagged text with the caller's name or stack, and
 * passes it to Log, which puts the time in front and queues it on the current LogWriter. Engine
 * messages join through the callback installed in S() and ProcessExceptionReport. The first use of
 * the shared state opens the file and installs that callback. Filter and writer are copied out
 * under the mutex and used after it is released, so queueing a line does not hold up other
 * callers.
 */
#include "common/LoggerHelper.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "common/DateTime.h"
#include "common/LogWriter.h"
#include "common/LoggerGuard.h"
#include "engine/Log.h"
#include "engine/sdk/CrashReporter.h"

namespace Tavik::Util {

namespace {

struct State {
    std::atomic<int> levels{63};
    std::atomic<uint64_t> index{0};
    std::mutex m;  // guards filter and writer
    std::string filter;
    std::shared_ptr<LogWriter> writer;
};

// Nothing run by this initialiser may call S() again, because re-entering the initialisation of a
// local static is undefined. The writer is made before the callback is installed, so an engine
// message finds one.
State& S() {
    static State* s = [] {
        auto* st = new State();  // set up on first use, lives for the process
        st->writer = LogWriter::Create();
        // Engine log messages reach the file through the crash reporter's log callback.
        engine::sdk::CrashReporter::Instance().SetLogCallback(
            [](std::string_view message, std::string_view stack, engine::sdk::LogKind kind) {
                // Without this test, a failed write reported to the engine log would come back as
                // a new line for the same file.
                if (common::LoggerGuard::InLogger()) return;
                LoggerHelper::ProcessExceptionReport(message, stack, int(kind));
            });
        return st;
    }();
    return *s;
}

std::string FunctionPath(std::string_view fn) {
    // "void ns::Class::Method(int)" -> "ns::Class::Method"
    size_t paren = std::string_view::npos;
    // Depth counts angle brackets, so the parenthesis in a return type such as
    // std::function<void(int)> is not taken for the parameter list. The unnamed namespace's 21
    // characters are passed by adding 20 here and 1 in the loop step.
    int depth = 0;
    for (size_t i = 0; i < fn.size(); ++i) {
        char c = fn[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == '(' && fn.substr(i).starts_with("(anonymous namespace)")) i += 20;  // clang's spelling
        else if (c == '(' && depth == 0) {
            paren = i;
            break;
        }
    }
    std::string_view head = fn.substr(0, paren);
    depth = 0;
    size_t start = 0;
    // Searches backwards for the space that ends the return type, ignoring spaces inside brackets.
    // In "void ns::Class::Method" it is at index 4, so the path starts at 5. A constructor has no
    // such space and keeps the whole text.
    for (size_t i = head.size(); i-- > 0;) {
        char c = head[i];
        if (c == '>' || c == ')') ++depth;
        else if (c == '<' || c == '(') --depth;
        else if (c == ' ' && depth == 0) {
            start = i + 1;
            break;
        }
    }
    return std::string(head.substr(start));
}

// Nested exceptions (std::throw_with_nested): their texts follow, innermost last.
void AppendNested(std::string& t, const std::exception& e) {
    try {
        // Does nothing when e carries no nested exception, which ends the recursion. A nested
        // object not derived from std::exception has no text to add and ends it too.
        std::rethrow_if_nested(e);
    } catch (const std::exception& inner) {
        t += "\n";
        t += inner.what();
        AppendNested(t, inner);
    } catch (...) {
    }
}

// One frame of the C library's text ("binary(mangled+0x1f) [0x...]") with its function name
// demangled where the binary names it.
std::string FrameText(const char* raw) {
    std::string s = raw ? raw : "";
    const size_t open = s.find('(');
    const size_t plus = s.find('+', open == std::string::npos ? 0 : open);
    // Without a name between "(" and "+" the raw text is kept. In "app(_Z3foov+0x1f)" open is 3
    // and plus is 11, so the 7 characters from index 4 are demangled and the result is
    // "app(foo()+0x1f)".
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
    const std::string mangled = s.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler returns malloc memory, hence free as the deleter. A name it cannot demangle
    // gives a non-zero status, and the frame stays as it was.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                 &std::free);
    if (status != 0 || !plain) return s;
    return s.substr(0, open + 1) + plain.get() + s.substr(plus);
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::NONE: return "NONE";
        case LogLevel::DEBUG: return "DEBUG";
        case LogLevel::INFO: return "INFO";
        case LogLevel::WARNING: return "WARNING";
        case LogLevel::ERROR: return "ERROR";
        case LogLevel::EXCEPT: return "EXCEPT";
        case LogLevel::CRITICAL: return "CRITICAL";
    }
    return "NONE";
}

int LoggerHelper::CurrentLogLevels() { return S().levels.load(); }
void LoggerHelper::SetCurrentLogLevels(int levels) { S().levels.store(levels); }
uint64_t LoggerHelper::Index() { return S().index.load(); }

std::string LoggerHelper::DebugFilterStr() {
    std::lock_guard lk(S().m);
    return S().filter;
}

void LoggerHelper::SetDebugFilterStr(std::string filter) {
    std::lock_guard lk(S().m);
    S().filter = std::move(filter);
}

bool LoggerHelper::Enabled(LogLevel level) {
    int bits = int(level);
    // Every bit of the level must be set in the mask: with mask 6, level 2 passes and level 1 does
    // not. A level of 0 would match any mask, so it is refused separately.
    return (S().levels.load() & bits) == bits && bits != 0;
}

std::string LoggerHelper::GetStackInfo(const Loc& loc) {
    std::string path = FunctionPath(loc.function_name());
    // Only the last two parts of the path are kept: "ns::Bag::Open" becomes "Bag.Open(): ". A path
    // without "::" gives an empty prefix.
    size_t last = path.rfind("::");
    if (last == std::string::npos) return {};
    std::string method = path.substr(last + 2);
    std::string owner = path.substr(0, last);
    size_t prev = owner.rfind("::");
    std::string cls = prev == std::string::npos ? owner : owner.substr(prev + 2);
    // A free function, at file level or in an unnamed namespace, is declared by no class.
    if (cls.empty() || cls == "{anonymous}" || cls == "(anonymous namespace)" || method.empty()) return {};
    return cls + "." + method + "(): ";
}

std::string LoggerHelper::GetStacksInfo(const Loc& loc) {
    // Frame 0 is this function and frame 1 the logging operation; frame 2, the caller, is named
    // by its source position (exact even where the binary exports no symbols), the frames
    // beyond it by the C library's own text of each frame.
    std::string text = "  at " + FunctionPath(loc.function_name()) + " in " + loc.file_name() + ":" +
                       std::to_string(loc.line()) + "\n";
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int n = ::backtrace(frames, kMaxFrames);
    // The fixed skip of three frames holds only while a logging operation calls this directly; a
    // helper in between would shift it, and the caller would be listed twice.
    if (n <= 3) return text;
    // The array and its strings are one malloc block, so a single free releases them all.
    std::unique_ptr<char*, void (*)(void*)> names(::backtrace_symbols(frames, n), &std::free);
    if (!names) return text;
    for (int i = 3; i < n; ++i) text += "  at " + FrameText(names.get()[i]) + "\n";
    return text;
}

void LoggerHelper::Log(std::string_view message, LogLevel level, bool /*writeEditorLog*/, bool /*logInPhone*/) {
    // The time is taken when the line is logged, not when the worker writes it. The message brings
    // its own leading space.
    std::string line = common::DateTime::LocalNow().Format("yyyy-MM-dd HH:mm:ss,fff");
    line.append(message);
    std::shared_ptr<LogWriter> w;
    {
        std::lock_guard lk(S().m);
        // The copy keeps this writer alive if Newm_logWriter swaps in another before the line is
        // queued.
        w = S().writer;
    }
    // Logger lines go to the file only, never echoed into the engine log.
    if (w) w->WriteLog(std::move(line), level, false);
}

void LoggerHelper::Debug(std::string_view message, bool isShowStack, int, Loc loc) {
    // While a filter is set, plain debug lines are muted and only DebugWithFilter can write at
    // this level.
    if (!Enabled(LogLevel::DEBUG) || !DebugFilterStr().empty()) return;
    // Taken after the tests, so muted lines use up no number; the first line written gets 0.
    uint64_t n = S().index.fetch_add(1);
    std::string t = " [DEBUG]: ";
    if (isShowStack) t += GetStackInfo(loc);
    t.append(message);
    t += " Index = " + std::to_string(n);
    Log(t, LogLevel::DEBUG);
}

void LoggerHelper::DebugWithFilter(std::string_view filter, std::string_view message, bool isShowStack, bool,
                                   Loc loc) {
    if (!Enabled(LogLevel::DEBUG)) return;
    std::string f = DebugFilterStr();
    // An empty filter lets all names through, otherwise the match is exact: "net" admits "net" but
    // not "network".
    if (!f.empty() && f != filter) return;
    std::string t = " [DEBUG]: ";
    if (isShowStack) t += GetStackInfo(loc);
    t.append(message);
    Log(t, LogLevel::DEBUG);
}

void LoggerHelper::Info(std::string_view message, bool isShowStack, bool, Loc loc) {
    if (!Enabled(LogLevel::INFO)) return;
    std::string t = " [INFO]: ";
    if (isShowStack) t += GetStackInfo(loc);
    t.append(message);
    Log(t, LogLevel::INFO);
}

void LoggerHelper::Warning(std::string_view message, bool isShowStack, bool, Loc loc) {
    if (!Enabled(LogLevel::WARNING)) return;
    std::string t = " [WARNING]: ";
    if (isShowStack) t += GetStackInfo(loc);
    t.append(message);
    Log(t, LogLevel::WARNING);
}

void LoggerHelper::Error(std::string_view message, bool isShowStack, bool, Loc loc) {
    if (!Enabled(LogLevel::ERROR)) return;
    std::string t = " [ERROR]: ";
    // The stack follows the message on lines of its own, unlike the lower levels, which put a
    // short caller name in front.
    t.append(message);
    t += "\n";
    if (isShowStack) t += GetStacksInfo(loc);
    Log(t, LogLevel::ERROR);
}

void LoggerHelper::Critical(std::string_view message, bool isShowStack, Loc loc) {
    if (!Enabled(LogLevel::CRITICAL)) return;
    std::string t = " [CRITICAL]: ";
    t.append(message);
    t += "\n";
    if (isShowStack) t += GetStacksInfo(loc);
    Log(t, LogLevel::CRITICAL);
}

// Writes the optional message, then what(), the nested texts and the stack. That stack shows where
// the exception is logged, not where it was thrown.
void LoggerHelper::Except(const std::exception& ex, std::string_view message, Loc loc) {
    if (!Enabled(LogLevel::EXCEPT)) return;
    std::string t = " [EXCEPT]: ";
    if (!message.empty()) {
        t.append(message);
        t += "\n";
    }
    t += ex.what();
    AppendNested(t, ex);
    t += "\n";
    t += GetStacksInfo(loc);
    Log(t, LogLevel::CRITICAL);
}

void LoggerHelper::ProcessExceptionReport(std::string_view message, std::string_view stackTrace, int engineKind) {
    LogLevel level;
    using engine::sdk::LogKind;
    switch (LogKind(engineKind)) {
        case LogKind::Error: level = LogLevel::ERROR; break;
        case LogKind::Warning: level = LogLevel::WARNING; break;
        case LogKind::Exception: level = LogLevel::EXCEPT; break;
        default: level = LogLevel::DEBUG; break;  // assert and plain log lines
    }
    // The mask applies to engine messages as well, after their kind has been mapped to a level. An
    // engine error then starts with " [SYS_ERROR]: ", and its stack is the text the callback
    // delivered.
    if (!Enabled(level)) return;
    std::string t = " [SYS_";
    t += LogLevelName(level);
    t += "]: ";
    t.append(message);
    t += "\n";
    t.append(stackTrace);
    Log(t, level);
}

// The closed writer stays installed, so later lines still go to it until Newm_logWriter replaces
// it.
void LoggerHelper::Release() {
    if (auto w = Writer()) w->Release();
}

void LoggerHelper::ReleaseEmpty() {
    if (auto w = Writer()) w->ReleaseEmpty();
}

void LoggerHelper::Newm_logWriter() {
    // Opened before the lock is taken, so folder and file work does not block threads that are
    // logging. Lines already queued keep the old writer and end up in its file.
    auto w = LogWriter::Create();
    std::lock_guard lk(S().m);
    S().writer = std::move(w);
}

std::shared_ptr<LogWriter> LoggerHelper::Writer() {
    std::lock_guard lk(S().m);
    return S().writer;
}

void LoggerHelper::Flush() { LogWriter::Flush(); }

}  // namespace Tavik::Util
