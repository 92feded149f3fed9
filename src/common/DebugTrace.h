#pragma once
// Developer aids and the one text helper the whole game uses: Printf fills the "%s"
// placeholders of language texts.
#include <any>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

class DebugTrace : public engine::Behaviour {
public:
    static constexpr uint32_t DTT_NONE = 0, DTT_SYS = 1, DTT_ERR = 2, DTT_DTL = 3;

    // Each argument, in order, replaces the first "%s" still in the text ("$" sequences in an
    // argument are substitution references); surplus placeholders stay, surplus arguments are
    // ignored.
    static std::string Printf(std::string_view raw, std::initializer_list<std::string_view> rest);
    template <class... A>
    static std::string Printf(std::string_view raw, const A&... rest) {
        return Printf(raw, {std::string_view(rest)...});
    }
    static void add(uint32_t type, std::string_view info);
    // The dump's dictionary: entries come out in the order they were added.
    using Dict = common::OrderedMap<std::string, std::any>;
    // Dump of a string-keyed map (values: int, uint, string, bool, list, nested map) to the
    // engine log and appended to "A.txt" in the writable data folder.
    static std::string LogData(const std::any& data);

private:
    // The dump's parts: a map's entries, a value's text, and x steps of indent.
    static std::string LogD(const Dict& dict);
    static std::string GetType(const std::any& ob);
    static std::string getSpace(uint32_t x);
};

// Log bridge for script code: type 3 a warning, 2 an error, else a plain line.
class ScriptDebug {
public:
    static void Log(std::string_view contents, int type);
};

// Frame-rate counter of the debug screen.
class DebugScreen : public engine::Behaviour {
public:
    void Update() override {
        UpdateTick();
    }
    void OnGUI() override {
        DrawFps();
    }
    void UpdateTick();
    // "fps: N" at (140, 100, 64, 24) of the debug GUI.
    static void DrawFps();
    static int64_t TickToMilliSec(int64_t tick) {
        return tick / 10000;
    }
    static int64_t LastFps() {
        return mLastFps;
    }
    // Colour of the fps label: red below 41, yellow to 50, green from 51.
    static const char* FpsColour(int64_t fps) {
        return fps < 41 ? "red" : fps <= 50 ? "yellow" : "green";
    }

private:
    int64_t mFrameCount = 0;
    int64_t mLastFrameTime = 0;
    static inline int64_t mLastFps = 0;
};
