#pragma once
// The track text the goal builders read: entries split at ';', fields at ',', empty pieces
// dropped (so the fields behind an empty one move forward). A field read beyond an entry's
// end, or a number that does not read, is a GoalTrackError the describer's dispatch logs.
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class PlayerTaskData;

namespace goaltrack {

struct GoalTrackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size()) {
        const size_t at = s.find(sep, start);
        const size_t end = at == std::string_view::npos ? s.size() : at;
        if (end > start) out.emplace_back(s.substr(start, end - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

inline const std::string& Field(const std::vector<std::string>& fields, size_t i) {
    if (i >= fields.size())
        throw GoalTrackError("field " + std::to_string(i) + " of " + std::to_string(fields.size()));
    return fields[i];
}

int32_t Number(const std::string& text);

// The language text of a group's key (a number key as its decimal text).
std::string T(std::string_view group, std::string_view key);
inline std::string T(std::string_view group, int32_t key) { return T(group, std::to_string(key)); }

// A describer needs the task's record and its table row; either missing is a GoalTrackError.
template <class Row>
const Row& Need(const Row* row, const char* missing) {
    if (!row) throw GoalTrackError(missing);
    return *row;
}

// A language format filled with the goal's arguments (at most five). A placeholder beyond
// the arguments is a GoalTrackError: the goal's line would show the bare "{N}".
std::string Fill(std::string_view format, const std::vector<std::string>& args);

// The describers' shared dispatch ends: the log line of a goal type no chain serves, and
// the guarded run of a chain, whose failure is logged (who, the goal type, the row's id,
// "gameTaskID -> 500" or "... -> null", the track or "null") and gives the empty text.
void LogUnregistered(int32_t funType);
void LogFailure(const char* who, int32_t funType, const std::string& rowId, const PlayerTaskData* task,
                const std::exception& e);
template <class Run>
std::string Guarded(const char* who, int32_t funType, const std::string& rowId, const PlayerTaskData* task, Run run) {
    try {
        return run();
    } catch (const std::exception& e) {
        LogFailure(who, funType, rowId, task, e);
        return {};
    }
}

// The whole dispatch of a game-task describer: the chain of the goal type (logged and empty
// when none), run guarded, the last step's text the line.
template <class Chains, class Config>
std::string RunChain(const char* who, const Chains& chains, int32_t funType, const Config* config,
                     const PlayerTaskData* task) {
    const auto it = chains.find(funType);
    if (it == chains.end()) {
        LogUnregistered(funType);
        return {};
    }
    const std::string rowId = "gameTaskID -> " + (config ? std::to_string(config->GAME_TASK_ID) : std::string("null"));
    return Guarded(who, funType, rowId, task, [&] {
        std::string result;
        for (const auto& step : it->second) result = step(config, task);
        return result;
    });
}

}  // namespace goaltrack
