/*
 * Fills "%s" placeholders, dumps dictionaries of mixed values as text, passes script messages to
 * the log and counts frames per second. In a dump, LogData walks the outer dictionary, LogD writes
 * the entries of an inner one and GetType turns each value into text, calling LogD or itself again
 * for nested dictionaries and lists. The frame counter publishes its rate in a static field, so
 * the label drawing needs no instance.
 */
#include "common/DebugTrace.h"

#include <cstdio>
#include <charconv>
#include <type_traits>
#include <filesystem>
#include <map>
#include <vector>

#include "common/Delegate.h"
#include "common/LoggerHelper.h"
#include "common/Regex.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/dump/GUI.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// Developer scenes add the frame-rate counter by its type name.
CORV_TYPE(DebugTrace, engine::Behaviour);
CORV_TYPE(DebugScreen, engine::Behaviour);

namespace {

using Dict = DebugTrace::Dict;
using List = std::vector<std::any>;


// any_cast matches the stored type exactly, without conversion, so each numeric type needs its own
// try. On a miss, out is left untouched.
template <class T>
bool NumberText(const std::any& ob, std::string& out) {
    const T* v = std::any_cast<T>(&ob);
    if (!v) return false;
    if constexpr (std::is_floating_point_v<T>) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *v);  // the shortest text that reads back the same
        out.assign(buf, r.ptr);
    } else {
        out = std::to_string(*v);
    }
    return true;
}

// A value's own text: numbers and texts as written, a character as itself, a value of any
// other type by its type's readable name.
std::string OwnText(const std::any& ob) {
    if (!ob.has_value()) return {};
    std::string t;
    // int and unsigned are not tried here, because GetType takes them first and marks them with a
    // prefix.
    if (NumberText<long>(ob, t) || NumberText<unsigned long>(ob, t) || NumberText<long long>(ob, t) ||
        NumberText<unsigned long long>(ob, t) || NumberText<short>(ob, t) || NumberText<unsigned short>(ob, t) ||
        NumberText<signed char>(ob, t) || NumberText<unsigned char>(ob, t) || NumberText<float>(ob, t) ||
        NumberText<double>(ob, t))
        return t;
    if (auto* c = std::any_cast<char>(&ob)) return std::string(1, *c);
    // A null pointer reads as an empty text.
    if (auto* s = std::any_cast<const char*>(&ob)) return *s ? *s : "";
    if (auto* v = std::any_cast<std::string_view>(&ob)) return std::string(*v);
    return common::detail::DemangledName(ob.type().name());
}

}  // namespace

std::string DebugTrace::getSpace(uint32_t x) { return std::string(size_t(x) * 4, ' '); }

std::string DebugTrace::GetType(const std::any& ob) {
    if (auto* i = std::any_cast<int>(&ob)) return "(int)" + std::to_string(*i);
    if (auto* u = std::any_cast<unsigned>(&ob)) return "(uint)" + std::to_string(*u);
    if (auto* s = std::any_cast<std::string>(&ob)) return "(string)" + *s;
    if (auto* b = std::any_cast<bool>(&ob)) return std::string("(bool)") + (*b ? "True" : "False");
    if (auto* d = std::any_cast<Dict>(&ob)) return LogD(*d);
    if (auto* l = std::any_cast<List>(&ob)) {
        std::string t = "(List) \n" + getSpace(1) + "{\n";
        // Items follow each other without a separator; a nested dictionary brings its own line
        // ends.
        for (const auto& item : *l) t += GetType(item);
        return t + "\n" + getSpace(1) + "}";
    }
    return OwnText(ob);
}

std::string DebugTrace::LogD(const Dict& dict) {
    std::string t;
    // The indent is one step at any depth, since no level is passed down.
    for (const auto& [k, v] : dict) t += getSpace(1) + k + "=>" + GetType(v) + "\n";
    return t + "\n";
}

std::string DebugTrace::Printf(std::string_view raw, std::initializer_list<std::string_view> rest) {
    static const common::Regex kSubs("%s");
    std::string text(raw);
    // The limit of 1 spends one placeholder per argument: "%s-%s" with a and b becomes "a-%s",
    // then "a-b". Each pass searches from the start, so a "%s" brought in by an argument is open
    // to the next one.
    for (std::string_view arg : rest) text = kSubs.Replace(text, arg, 1);
    return text;
}

void DebugTrace::add(uint32_t type, std::string_view info) {
    Tavik::Util::LoggerHelper::Debug("type:" + std::to_string(type) + "info:" + std::string(info));
}

std::string DebugTrace::LogData(const std::any& data) {
    const Dict* dict = std::any_cast<Dict>(&data);
    // Anything but a Dict gives an empty text, with no log line and no file written.
    if (!dict) return {};
    std::string t;
    for (const auto& [k, v] : *dict) {
        t += "{cmd:" + k + ", \n";
        // Only a nested dictionary is written out; for other values the entry shows just its key.
        if (const Dict* inner = std::any_cast<Dict>(&v)) t += LogD(*inner);
        t += "}\n";
    }
    engine::LogInfo(t);
    // The dump goes beside the game's other files, never to a fixed drive path.
    std::filesystem::path file = engine::paths::DataFolder() / "A.txt";
    // Append mode keeps earlier dumps. If the file cannot be opened, the text has still been
    // logged and is returned.
    if (std::FILE* f = std::fopen(file.c_str(), "ab")) {
        std::fwrite(t.data(), 1, t.size(), f);
        std::fclose(f);
    } else {
        engine::LogErrorF("debug dump cannot be written to {}", file.string());
    }
    return t;
}

void ScriptDebug::Log(std::string_view contents, int type) {
    if (type == 3) engine::LogWarning(contents);
    else if (type == 2) engine::LogError(contents);
    else engine::LogInfo(contents);
}

void DebugScreen::UpdateTick() {
    ++mFrameCount;
    int64_t now = engine::Time().WallUtcMillis();
    // Zero means no tick yet: the first one only starts the interval.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    int64_t elapsed = now - mLastFrameTime;
    if (elapsed >= 1000) {
        // Divides by the real elapsed time, as the interval ends at the first tick past one
        // second: 45 frames in 1500 ms give 30. Until then the last rate stays on show.
        mLastFps = int64_t(float(mFrameCount) / (float(elapsed) / 1000.0f));
        mFrameCount = 0;
        mLastFrameTime = now;
    }
}

void DebugScreen::DrawFps() {
    engine::GUI::Label(engine::Rect(140, 100, 64, 24), "fps: " + std::to_string(mLastFps), FpsColour(mLastFps));
}
