#pragma once
// The goal texts of collection (card) tasks, as the card pages show them. Only the dispatch the
// task data calls stands here so far; the collection feature registers its goal types.
#include <cstdint>
#include <string>

struct T_base_game_task;
class PlayerTaskData;

class TujianTaskDes {
public:
    // The goal text; empty (logged) for a goal type no builder is registered for.
    static std::string HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task);
};
