#pragma once
// The goal texts of main, branch and transfer tasks: one chain of text builders per goal type
// (the row's FUN_TYPE), run over the task's track ("entry;entry", fields "a,b,c"). The text
// is built in class-wide fields, one description at a time (main thread).
#include <cstdint>
#include <string>
#include <vector>

#include "features/task/GoalDescriber.h"

struct T_base_game_task;
class PlayerTaskData;

class MissionTaskDes : public GoalDescriber<MissionTaskDes, T_base_game_task> {
public:
    static constexpr const char* kWho = "MissionTaskDes";
    static inline const std::string color = "[e0efff]";

    // Registers the built-in goal types (again on each call: every entry is replaced).
    static void InitGameTaskFun();
    // The goal-type registry of this describer, each operation with its own slot.
    static void AddGameTaskFun(int32_t funType, std::vector<MissionTaskFunHandle> chain);
    static void RemoveGameTaskFun(int32_t funType);
    static std::string HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task);
    // The growth goals: a language format per goal type and the link to its panel.
    static void InitGrowthGoals();
    // The first member of every built-in chain: the track's entries, the text emptied.
    static std::string GetTrackInfoArr(const T_base_game_task* config, const PlayerTaskData* task);
    // The last member of every chain: a task that can be handed in shows the hand-in line.
    static std::string CheckTaskSubmit(const T_base_game_task* config, const PlayerTaskData* task);

    // The growth goals, one format and one link each (their rows in the goal table).
    static std::string HandleFunType_14(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_24(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_25(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_41(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_42(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_82(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_83(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_84(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_91(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_92(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_93(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_94(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_95(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_143(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_144(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_147(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_148(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_149(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_150(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_158(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_159(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_160(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_169(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_170(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_171(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_172(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_153_to_156(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_10_And_100(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_11(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_12(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_18(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_20(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_22(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_30(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_40(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_81(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_110(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_120(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_121(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_130(const T_base_game_task* config, const PlayerTaskData* task);
    // Fixed-text, count and tower goals.
    static std::string HandleFunType_16(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_17(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_19(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_34(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_38(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_39(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_90(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_151(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_157(const T_base_game_task* config, const PlayerTaskData* task);
};
