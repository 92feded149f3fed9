#pragma once
// The registry and the class-wide state that the goal-text describers of main, branch and
// transfer tasks share: a chain of builders per goal type (the row's FUN_TYPE), run by the
// guarded dispatch of GoalTrack.h over the task's track, the text built in `desc`. Each
// describer derives from its own instance (Des names it), so each keeps its own registry and
// state; its colours, track reset, submit check and builders stay its own.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "features/task/GoalTrack.h"

class PlayerTaskData;

template <class Des, class Row>
class GoalDescriber {
public:
    // A builder: the task's row and its record (may be null: a builder that needs it fails).
    using MissionTaskFunHandle = std::function<std::string(const Row*, const PlayerTaskData*)>;

    static inline std::vector<std::string> trackInfoArr;
    static inline int32_t index = 0;
    static inline std::string monsterName, itemName, desc;

    static std::map<int32_t, std::vector<MissionTaskFunHandle>>& GameTaskFunDesHandle() {
        static std::map<int32_t, std::vector<MissionTaskFunHandle>> registry;
        return registry;
    }
    // Stores `chain` followed by the describer's submit check for the goal type, replacing an
    // older one.
    static void AddGameTaskFun(int32_t funType, std::vector<MissionTaskFunHandle> chain) {
        chain.emplace_back(&Des::CheckTaskSubmit);
        GameTaskFunDesHandle()[funType] = std::move(chain);
    }
    static void RemoveGameTaskFun(int32_t funType) { GameTaskFunDesHandle().erase(funType); }
    // The goal text; empty (logged under the describer's name) for an unknown goal type or a
    // builder that fails.
    static std::string HandleGameTaskFunDes(int32_t funType, const Row* config, const PlayerTaskData* task) {
        return goaltrack::RunChain(Des::kWho, GameTaskFunDesHandle(), funType, config, task);
    }

protected:
    using Builder = std::string (*)(const Row*, const PlayerTaskData*);
    // Each goal type as the chain of the describer's track reset and the type's builder.
    static void AddBuiltIn(std::span<const std::pair<int32_t, Builder>> builtIn) {
        for (const auto& [funType, builder] : builtIn) Des::AddGameTaskFun(funType, {&Des::GetTrackInfoArr, builder});
    }
};
