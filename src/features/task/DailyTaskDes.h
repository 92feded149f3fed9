/*
 * Declares the class that turns a daily task's table row and the player's record into one goal
 * text. HandleGameTaskFunDes is the way in by goal type; the registry behind GameTaskFunDesHandle
 * decides which callable serves that type. The builders hand intermediate values to each other
 * through static fields, not parameters, so descriptions must not overlap or nest.
 */
#pragma once
// The goal texts of daily tasks: one chain of text builders per goal type (the daily row's
// FUN_TYPE), built like the game tasks' (MissionTaskDes) over the task's track, in
// class-wide fields, one description at a time (main thread).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Only pointers to these two types appear below, so the declarations are enough; code that reads
// their fields needs the full headers.
struct T_base_daily_task;
class PlayerTaskData;

class DailyTaskDes {
public:
    using DailyTaskFunHandle = std::function<std::string(const T_base_daily_task*, const PlayerTaskData*)>;

    // One copy exists for the whole program, and a value left by one description is still there
    // when the next one starts.
    static inline std::vector<std::string> trackInfoArr;
    static inline int32_t index = 0;
    static inline const std::string color = "[e0efff]";
    static inline std::string monsterName, OverName, TalkNpc, desc;
    static inline std::vector<std::string> tempPos;
    // Returned by reference, so a caller's insert or erase changes the registry itself.
    static std::map<int32_t, DailyTaskFunHandle>& GameTaskFunDesHandle();

    static void InitGameTaskFun();
    static void AddGameTaskFun(int32_t funType, std::vector<DailyTaskFunHandle> chain);
    static void RemoveGameTaskFun(int32_t funType);
    static std::string HandleGameTaskFunDes(int32_t funType, const T_base_daily_task* config, const PlayerTaskData* task);

    static std::string GetTrackInfoArr(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string CheckTaskSubmit(const T_base_daily_task* config, const PlayerTaskData* task);

    // The builders share the signature of DailyTaskFunHandle, so each can be stored in a chain
    // without a wrapper.
    static std::string HandleFunType_80(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_70(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_60_And_65(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_71(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_20(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_61(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_62(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_75(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_72(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_73(const T_base_daily_task* config, const PlayerTaskData* task);
    static std::string HandleFunType_74(const T_base_daily_task* config, const PlayerTaskData* task);
};
