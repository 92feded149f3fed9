#pragma once
// The goal texts of main, branch and transfer tasks as the task panel and its list entries
// show them: one chain of text builders per goal type (the row's FUN_TYPE) over the task's
// track, in the panel's colours, without the track's run links. Built in class-wide fields,
// one description at a time (main thread).
#include <cstdint>
#include <string>
#include <vector>

#include "features/task/GoalDescriber.h"

struct T_base_game_task;
class PlayerTaskData;

class PanelTaskDes : public GoalDescriber<PanelTaskDes, T_base_game_task> {
public:
    static constexpr const char* kWho = "PanelTaskDes";
    // The goal colour opens every segment's text and is never closed; the name colour
    // marks a looked-up name.
    static inline const std::string color = "[6a4824]";
    static inline const std::string colordes = "[229c9b]";

    // Registers the 48 goal types (again on each call: every entry is replaced).
    static void InitGameTaskFun();
    // The goal-type registry of this describer, each operation with its own slot.
    static void AddGameTaskFun(int32_t funType, std::vector<MissionTaskFunHandle> chain);
    static void RemoveGameTaskFun(int32_t funType);
    static std::string HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task);
    // The first member of every chain: the track's segments, the text and names emptied.
    static std::string GetTrackInfoArr(const T_base_game_task* config, const PlayerTaskData* task);
    // The last member of every chain: a task that can be handed in names its finish NPC.
    static std::string CheckTaskSubmit(const T_base_game_task* config, const PlayerTaskData* task);

    static std::string HandleFunType_10_And_100(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_90(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_110(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_143(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_144(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_147(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_148(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_149(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_150(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_151(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_153_to_156(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_157(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_158(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_159(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_160(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_169(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_170(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_171(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_172(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_38(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_34(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_39(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_40(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_11(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_121(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_120(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_12(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_30(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_130(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_14(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_16(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_17(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_18(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_19(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_20(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_22(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_24(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_25(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_41(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_42(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_81(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_82(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_83(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_84(const T_base_game_task* config, const PlayerTaskData* task);
};
