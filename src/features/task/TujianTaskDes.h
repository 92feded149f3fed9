#pragma once
// The goal texts of collection (card) tasks, as the card pages show them: one chain per goal
// type (the row's FUN_TYPE), the track parse and the goal's lines in their own colours, and the
// met-goal line from the row's target when there is no task record. The text is built in
// class-wide fields, one description at a time (main thread).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct T_base_game_task;
class PlayerTaskData;

class TujianTaskDes {
public:
    using MissionTaskFunHandle = std::function<std::string(const T_base_game_task*, const PlayerTaskData*)>;

    static inline std::vector<std::string> trackInfoArr;
    static inline int32_t index = 0;
    static inline std::string monsterName, itemName, desc;
    static inline const std::string redcol = "[e74444]";
    static inline const std::string greencol = "[229c9b]";
    static std::map<int32_t, std::vector<MissionTaskFunHandle>>& GameTaskFunDesHandle();

    // Registers the eleven goal types (again on each call: every entry is replaced).
    static void InitGameTaskFun();
    // Stores the handler itself for the goal type, replacing an older entry.
    static void AddGameTaskFun(int32_t funType, MissionTaskFunHandle missionTaskFun);
    static void RemoveGameTaskFun(int32_t funType);
    // The goal text; task may be null. Empty (logged) for an unknown goal type or a failure.
    static std::string HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task);

    static std::string GetTrackInfoArr(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_11(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_12(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_121(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_161(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_162(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_163(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_164(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_165(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_166(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_167(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_168(const T_base_game_task* config, const PlayerTaskData* task);
    // The hand-in line of a task that can be handed in (no chain holds it).
    static std::string CheckTaskSubmit(const T_base_game_task* config, const PlayerTaskData* task);
};
